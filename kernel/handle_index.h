// Handle -> slot map of the kernel's entity store.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tqk::detail {

// Handle -> slot of the entity store: open addressing with linear probing in
// one array, so that creating and deleting entities allocates nothing once
// the table has grown to the largest number of live entities.
class HandleIndex {
 public:
  // The slot of h, or nullptr.
  const std::uint32_t *find(int h) const {
    if (cells_.empty() || h == kFree) return nullptr;
    for (std::size_t i = home(h);; i = (i + 1) & mask_) {
      const Cell &c = cells_[i];
      if (c.handle == h) return &c.slot;
      if (c.handle == kFree) return nullptr;
    }
  }
  // Maps h to slot, replacing an earlier mapping of h.
  void assign(int h, std::uint32_t slot) {
    if (h == kFree) return;
    if (2 * (size_ + 1) > cells_.size()) grow();
    for (std::size_t i = home(h);; i = (i + 1) & mask_) {
      Cell &c = cells_[i];
      if (c.handle == h) {
        c.slot = slot;
        return;
      }
      if (c.handle == kFree) {
        c = {h, slot};
        ++size_;
        return;
      }
    }
  }
  // Removes h; false when it was not there.
  bool erase(int h) {
    if (cells_.empty() || h == kFree) return false;
    std::size_t i = home(h);
    while (cells_[i].handle != h) {
      if (cells_[i].handle == kFree) return false;
      i = (i + 1) & mask_;
    }
    // close the gap: move back every later cell of the run that may sit at i
    for (std::size_t j = (i + 1) & mask_;; j = (j + 1) & mask_) {
      if (cells_[j].handle == kFree) break;
      const std::size_t k = home(cells_[j].handle);
      // cell j may move to i unless its home lies cyclically in (i, j]
      const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (stays) continue;
      cells_[i] = cells_[j];
      i = j;
    }
    cells_[i] = Cell{};
    --size_;
    return true;
  }
  std::size_t size() const { return size_; }
  // Makes a table left sparse by many removals small again (a quarter full),
  // so that lookups stay within a few cache lines' reach.
  void compact() {
    if (cells_.size() <= kSmallest || size_ * 8 >= cells_.size()) return;
    std::size_t n = kSmallest;
    while (n < 4 * size_) n *= 2;
    rebuild(n);
  }
  // Removes every handle; the table keeps its size.
  void clear() {
    for (Cell &c : cells_) c = Cell{};
    size_ = 0;
  }

 private:
  static constexpr int kFree = 0;  // handles are positive
  struct Cell {
    int handle = kFree;
    std::uint32_t slot = 0;
  };
  std::size_t home(int h) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(h)) *
                                     0x9E3779B97F4A7C15ull) >>
                                    shift_) &
           mask_;
  }
  static constexpr std::size_t kSmallest = 64;
  void grow() { rebuild(cells_.empty() ? kSmallest : 2 * cells_.size()); }
  void rebuild(std::size_t n) {
    std::vector<Cell> old = std::move(cells_);
    cells_.assign(n, Cell{});
    mask_ = n - 1;
    shift_ = 64 - std::countr_zero(n);
    size_ = 0;
    for (const Cell &c : old)
      if (c.handle != kFree) assign(c.handle, c.slot);
  }
  std::vector<Cell> cells_;
  std::size_t size_ = 0, mask_ = 0;
  int shift_ = 64;
};

}  // namespace tqk::detail
