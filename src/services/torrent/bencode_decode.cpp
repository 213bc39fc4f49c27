/*
 * Decodes bencode by recursive descent over a shrinking view of the buffer. Decode and
 * CreateAndDecode enter through decode_buffer, which turns null or empty input and exhausted
 * memory into -1. The first byte picks the kind of value, and each decode_within reports how many
 * bytes it took, so that its caller can move on. Containers pass down one level fewer than they
 * were given, which bounds the recursion. Bytes after the first complete value are left unread, so
 * callers who mind must compare the count with the length.
 */
#include <charconv>
#include <new>

#include "foundation/ascii.h"
#include "services/torrent/bencode.h"

namespace quarven {
namespace {

constexpr int32_t malformed = -1;

std::unique_ptr<CZBCObj> create_for(char first) {
    if (first == 'i') return std::make_unique<CZBCInt>();
    if (first == 'l') return std::make_unique<CZBCList>();
    if (first == 'd') return std::make_unique<CZBCDict>();
    if (is_ascii_digit(first)) return std::make_unique<CZBCString>();
    return nullptr;
}

// Takes one value off the front of `rest`. Null when there is none.
std::unique_ptr<CZBCObj> take_value(std::string_view& rest, int levels) {
    std::unique_ptr<CZBCObj> value = rest.empty() ? nullptr : create_for(rest[0]);
    const int32_t taken = value ? value->decode_within(rest, levels) : malformed;
    if (taken == malformed) return nullptr;
    // The count is at most the size of the view, because each decoder checks its end before it
    // answers.
    rest.remove_prefix(taken);
    return value;
}

// The frame that lists and dictionaries share: an opening letter, items, and an 'e'.
int32_t decode_items(std::string_view text, char opening, int levels, auto take_item) {
    // The outermost container gets 256 levels and its children 255, so the 257th nested one sees 0
    // and is refused.
    if (text[0] != opening || levels == 0) return malformed;
    std::string_view rest = text.substr(1);
    // Input that ends early leaves `rest` empty, which does not start with 'e'. take_item must
    // therefore fail on an empty view, or the loop would not end.
    while (!rest.starts_with('e')) {
        if (!take_item(rest)) return malformed;
    }
    // The 1 is for the closing 'e', still in `rest`. For "li1ei2ee" that is 8 - 1 + 1 = 8.
    return static_cast<int32_t>(text.size() - rest.size() + 1);
}

// The length before a string's colon: blanks, a sign, digits, then anything. Negative for none.
int32_t read_length(std::string_view text) {
    while (!text.empty() && is_ascii_space(text[0])) text.remove_prefix(1);
    // from_chars accepts a minus but not a plus, so the plus is removed here. "+-5" keeps its plus
    // and so fails to parse.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int32_t length = malformed;
    // On no digits or overflow from_chars leaves `length` alone, so it stays -1. "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), length);
    return length;
}

int32_t decode_buffer(const char* buf, int32_t len, auto decode) {
    try {
        return buf && len > 0 ? decode(std::string_view(buf, len)) : malformed;
    } catch (const std::bad_alloc&) {
        return malformed;
    }
}

}  // namespace

int32_t CZBCObj::Decode(const char* buf, int32_t len) {
    return decode_buffer(
        buf, len, [this](std::string_view text) { return decode_within(text, max_bencode_depth); });
}

int32_t CreateAndDecode(const char* buf, int32_t len, CZBCObj** out) {
    return decode_buffer(buf, len, [&](std::string_view rest) {
        std::unique_ptr<CZBCObj> value = take_value(rest, max_bencode_depth);
        if (!value) return malformed;
        *out = value.release();
        // `rest` is a copy that take_value has shortened, so the difference is what the value
        // took.
        return len - static_cast<int32_t>(rest.size());
    });
}

int32_t CZBCInt::decode_within(std::string_view text, int) {
    const size_t end = text.find('e');
    if (text[0] != 'i' || end == text.npos) return malformed;
    // "i-42e" has its 'e' at 4, so the digits are the 3 characters from 1, and 5 bytes are taken.
    // A failure leaves value_ as it was.
    return StringToInt64(text.substr(1, end - 1), value_) ? static_cast<int32_t>(end + 1)
                                                          : malformed;
}

int32_t CZBCString::decode_within(std::string_view text, int) {
    const size_t colon = text.find(':');
    if (text.size() < 3 || colon == text.npos) return malformed;
    const int32_t length = read_length(text.substr(0, colon));
    // Comparing with the bytes left avoids a sum that could overflow. "4:spam" has 6 - 1 - 1 = 4
    // left, just enough.
    if (length < 0 || static_cast<size_t>(length) > text.size() - colon - 1) return malformed;
    value_ = text.substr(colon + 1, length);
    return static_cast<int32_t>(colon + 1 + length);
}

// Both containers take their new content only once it is whole, so a failure leaves them empty.
int32_t CZBCList::decode_within(std::string_view text, int levels) {
    Clear();
    decltype(elements_) elements;
    const int32_t taken = decode_items(text, 'l', levels, [&](std::string_view& rest) {
        // A failed element is stored as null, but the local vector is then thrown away, so
        // elements_ holds no nulls.
        return elements.emplace_back(take_value(rest, levels - 1)) != nullptr;
    });
    if (taken != malformed) elements_.swap(elements);
    return taken;
}

int32_t CZBCDict::decode_within(std::string_view text, int levels) {
    Clear();
    decltype(entries_) entries;
    const int32_t taken = decode_items(text, 'd', levels, [&](std::string_view& rest) {
        // Keys must be strings, and this check also stops the loop at the end of truncated input.
        if (rest.empty() || !is_ascii_digit(rest[0])) return false;
        CZBCString key;
        const int32_t key_size = key.decode_within(rest, levels);
        if (key_size == malformed) return false;
        rest.remove_prefix(key_size);

        std::unique_ptr<CZBCObj> value = take_value(rest, levels - 1);
        if (!value) return false;
        // Keys usually arrive in order, and then the hint saves the search.
        entries.insert_or_assign(entries.end(), key.GetValue(), std::move(value));
        return true;
    });
    if (taken != malformed) entries_.swap(entries);
    return taken;
}

// The result belongs to the dictionary and dies with it, or when it is cleared or decoded into
// again.
const CZBCObj* CZBCDict::Find(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : entry->second.get();
}

bool StringToInt64(std::string_view text, int64_t& value) {
    if (text.empty()) return false;
    const bool negative = text[0] == '-';
    uint64_t magnitude = 0;
    for (const char digit : text.substr(negative)) {
        if (!is_ascii_digit(digit)) return false;
        magnitude = magnitude * 10 + (digit - '0');
    }
    // Negating while unsigned keeps the lowest value, -9223372036854775808, free of signed
    // overflow.
    value = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

}  // namespace quarven
