#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace trelk {

// An array that either holds its elements or reads them in place from a mapped corpus image. Readers see a span
// either way; the first change copies mapped elements into a vector of its own. The mapping must outlive it.
template <typename T>
class MappedArray {
public:
    MappedArray() = default;
    // Implicit, so that a vector can stand where an array is set.
    MappedArray(std::vector<T> owned) : owned_(std::move(owned)) {}

    static MappedArray Viewing(std::span<const T> mapped) {
        MappedArray array;
        array.mapped_ = mapped;
        array.isMapped_ = true;
        return array;
    }

    std::span<const T> View() const { return isMapped_ ? mapped_ : std::span<const T>(owned_); }
    bool IsMapped() const { return isMapped_; }
    std::size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }
    const T* data() const { return View().data(); }
    const T& operator[](std::size_t at) const { return View()[at]; }
    auto begin() const { return View().begin(); }
    auto end() const { return View().end(); }

    // The elements as a vector to change, copied out of the mapping the first time.
    std::vector<T>& Own() {
        if (isMapped_) {
            owned_.assign(mapped_.begin(), mapped_.end());
            mapped_ = {};
            isMapped_ = false;
        }
        return owned_;
    }
    void push_back(const T& value) { Own().push_back(value); }
    void reserve(std::size_t size) { Own().reserve(size); }

private:
    std::vector<T> owned_;
    std::span<const T> mapped_;
    bool isMapped_ = false;
};

}  // namespace trelk
