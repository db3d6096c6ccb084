/*
 * Keeps values in a vector of slots and reuses erased ones through a free list. A handle resolves
 * only while its slot is occupied and the generations match, a check that both lookup and erasure
 * go through.
 */
#pragma once
// Storage addressed by index+generation handles. Erasing bumps the slot's generation,
// so stale handles find nothing instead of a newer occupant.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine::physics {

template <class T, class Id> class SlotPool {
public:
    Id insert(T value) {
        std::uint32_t index;
        if (freeSlots_.empty()) {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        } else {
            index = freeSlots_.back();
            freeSlots_.pop_back();
        }
        // A reused slot keeps the generation erase() left: after erasing {4, 1}, the next insert
        // returns {4, 2}, and {4, 1} finds nothing.
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        ++live_;
        return Id{index, slot.generation};
    }

    // The pointer is good only until the value is erased or an insert grows the vector.
    T* find(Id id) {
        if (id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.value && slot.generation == id.generation ? &*slot.value : nullptr;
    }
    const T* find(Id id) const { return const_cast<SlotPool*>(this)->find(id); }

    // The handle of the live value at a raw index, or an empty handle.
    Id idAt(std::uint32_t index) const {
        if (index >= slots_.size() || !slots_[index].value) return Id{};
        return Id{index, slots_[index].generation};
    }

    bool erase(Id id) {
        // Refusing stale handles keeps an index from entering the free list twice, which would
        // give two values one slot.
        if (find(id) == nullptr) return false;
        Slot& slot = slots_[id.index];
        slot.value.reset();
        // Wraps to 1, so no slot ever has generation 0.
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        freeSlots_.push_back(id.index);
        --live_;
        return true;
    }

    template <class F> void forEach(F&& visit) const {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            // The visitor gets a reference into the vector, so it must not insert.
            if (slots_[i].value) visit(Id{i, slots_[i].generation}, *slots_[i].value);
        }
    }

    std::size_t size() const { return live_; }

private:
    struct Slot {
        std::optional<T> value;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
};

} // namespace engine::physics
