/*
 * Writes a tree of values back as bencode. Encode starts with an empty string, and each value
 * appends itself and then its children to that same string, so nested values need no temporary
 * copies of their text.
 */
#include <charconv>

#include "services/torrent/bencode.h"

namespace quarven {
namespace {

void append_string(std::string& out, std::string_view bytes) {
    out += Int64ToString(bytes.size());
    out += ':';
    out += bytes;
}

}  // namespace

std::string CZBCObj::Encode() const {
    std::string text;
    append_to(text);
    return text;
}

void CZBCInt::append_to(std::string& out) const {
    out += 'i';
    out += Int64ToString(value_);
    out += 'e';
}

void CZBCString::append_to(std::string& out) const {
    append_string(out, value_);
}

void CZBCList::append_to(std::string& out) const {
    out += 'l';
    for (const auto& element : elements_) element->append_to(out);
    out += 'e';
}

void CZBCDict::append_to(std::string& out) const {
    out += 'd';
    // The map iterates in byte order of its keys, so "d1:bi1e1:a1:xe" comes back as
    // "d1:a1:x1:bi1ee".
    for (const auto& [key, value] : entries_) {
        append_string(out, key);
        value->append_to(out);
    }
    out += 'e';
}

std::string Int64ToString(int64_t value) {
    char digits[20];  // A sign and 19 digits at most.
    // to_chars writes no terminator, so the string is built from the range up to the returned end.
    return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

}  // namespace quarven
