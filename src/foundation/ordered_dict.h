#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zv::config {

// Named values in the order of their insertion. Names are case-sensitive.
template <class T>
class ordered_dict {
public:
    static constexpr uint32_t absent = 0xFFFFFFFF;

    struct entry {
        std::wstring name;
        T value;
    };

    uint32_t find(const std::wstring& name) const {
        const auto found = index_.find(name);
        return found == index_.end() ? absent : found->second;
    }

    // Sets *inserted only when it inserts.
    uint32_t find_or_insert(const std::wstring& name, bool* inserted) {
        if (const uint32_t position = find(name); position != absent) return position;
        entries_.push_back({name, T()});
        *inserted = true;
        return index_[name] = entries_.size() - 1;
    }

    entry& operator[](uint32_t position) { return entries_[position]; }
    const entry& operator[](uint32_t position) const { return entries_[position]; }

    void clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<entry> entries_;
    std::map<std::wstring, uint32_t> index_;
};

}  // namespace zv::config
