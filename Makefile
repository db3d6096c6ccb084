# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
SETUP = ./scripts/setup

.PHONY: run test build release asan bench clean smoke

run: release
	./build/release/eggclimb $(ARGS)

# The program and its generated sounds; `make bench` builds the rest of the release tree.
release:
	$(SETUP)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target eggclimb eggclimb_sounds

asan:
	$(SETUP)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test: asan release
	ctest --preset asan -j $(JOBS)
	./scripts/test-release

bench: release
	cmake --build --preset release -j $(JOBS)
	./scripts/run-benchmarks

clean:
	rm -rf build
