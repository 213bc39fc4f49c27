// Bencode, the encoding of torrent files, as a tree of values. A container owns what it holds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarven {

// Lists and dictionaries may nest this deep, which keeps the recursion small on a host's stack.
inline constexpr int max_bencode_depth = 256;

class CZBCObj {
public:
    virtual ~CZBCObj() = default;

    virtual int32_t GetType() const = 0;
    // Reads one value from the start of the buffer. Answers the bytes it took, or -1.
    int32_t Decode(const char* buf, int32_t len);
    int32_t DecodeString(std::string_view text) {
        return Decode(text.data(), static_cast<int32_t>(text.size()));
    }
    // The canonical form: keys in order and each once, numbers without padding.
    std::string Encode() const;

    // What Decode and Encode recurse through. `text` is not empty, and `levels` is how many more
    // containers may open.
    virtual int32_t decode_within(std::string_view text, int levels) = 0;
    virtual void append_to(std::string& out) const = 0;
};

template <int32_t TypeId>
class bencode_kind : public CZBCObj {
public:
    static constexpr int32_t type_id = TypeId;
    int32_t GetType() const final { return type_id; }
};

// Null for a null value, or one of another kind.
template <class Kind>
const Kind* bencode_as(const CZBCObj* value) {
    return value && value->GetType() == Kind::type_id ? static_cast<const Kind*>(value) : nullptr;
}

class CZBCInt final : public bencode_kind<0> {
public:
    int64_t GetValue() const { return value_; }

    int32_t decode_within(std::string_view text, int levels) override;
    void append_to(std::string& out) const override;

private:
    int64_t value_ = 0;
};

class CZBCString final : public bencode_kind<1> {
public:
    explicit CZBCString(std::string_view value = {}) : value_(value) {}

    const std::string& GetValue() const { return value_; }

    int32_t decode_within(std::string_view text, int levels) override;
    void append_to(std::string& out) const override;

private:
    std::string value_;
};

class CZBCList final : public bencode_kind<2> {
public:
    const std::vector<std::unique_ptr<CZBCObj>>& GetValue() const { return elements_; }
    void Clear() { elements_.clear(); }

    int32_t decode_within(std::string_view text, int levels) override;
    void append_to(std::string& out) const override;

private:
    std::vector<std::unique_ptr<CZBCObj>> elements_;
};

// Keys may come in any order, and the last of a repeated key wins.
class CZBCDict final : public bencode_kind<3> {
public:
    const CZBCObj* Find(std::string_view key) const;
    template <class Kind>
    const Kind* find_as(std::string_view key) const {
        return bencode_as<Kind>(Find(key));
    }
    void Clear() { entries_.clear(); }

    int32_t decode_within(std::string_view text, int levels) override;
    void append_to(std::string& out) const override;

private:
    std::map<std::string, std::unique_ptr<CZBCObj>, std::less<>> entries_;
};

// Decodes a value of whatever kind the buffer begins with. Answers the bytes it took, and the
// caller then owns *out; or -1, and *out is untouched.
int32_t CreateAndDecode(const char* buf, int32_t len, CZBCObj** out);

// Digits with an optional leading '-'. A number beyond 64 bits wraps.
bool StringToInt64(std::string_view text, int64_t& value);
std::string Int64ToString(int64_t value);

}  // namespace quarven
