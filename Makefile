# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
SETUP = ./scripts/setup
# `make run ARGS=--quick-start` skips the splash and presses play.
ARGS ?=

.PHONY: run test build release asan bench clean smoke check-format format lint screens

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

# The format check comes first: it takes seconds and fails before a long build.
test: check-format asan release
	ctest --preset asan -j $(JOBS)
	./scripts/test-release

# Pictures of every screen at phone, notched-phone and tablet sizes (docs/screens.md).
screens: release
	./scripts/screens

bench: release
	cmake --build --preset release -j $(JOBS)
	./scripts/run-benchmarks

check-format:
	$(SETUP)
	./scripts/check-format

format:
	./scripts/check-format --fix

# clang-tidy over every unit (.clang-tidy); slow, so not part of `make test`.
lint:
	$(SETUP)
	cmake --preset lint
	cmake --build --preset lint -j $(JOBS)

clean:
	rm -rf build
