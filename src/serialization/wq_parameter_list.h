#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "serialization/type_codes.h"
#include "serialization/wq_stream.h"

namespace quarven {

// One typed value, which stays its builder's.
struct WQParameter {
    WQParameter(WQParameterType type, void* value) : type(type), value(value) {}
    // The C++ type picks the code. A const value may be encoded only.
    template <class T>
    static WQParameter of(T& value) {
        using plain = std::remove_const_t<T>;
        return {wq_type_of<plain>, const_cast<plain*>(&value)};
    }

    void encode_data(wq_stream& stream) const;
    void decode_data(wq_stream& stream);

    WQParameterType type;
    void* value;
};

wq_stream& operator<<(wq_stream& stream, const WQParameter& parameter);
wq_stream& operator>>(wq_stream& stream, WQParameter& parameter);

// A request or an answer. Only the values travel, back to back, so both sides list the same types.
// The values are read or written when the list is encoded or decoded, and must live until then.
class wq_parameter_list {
public:
    template <class... Values>
    static wq_parameter_list of(Values&... values) {
        wq_parameter_list list;
        list.assign({WQParameter::of(values)...});
        return list;
    }

    void add(WQParameterType type, void* value) { parameters_.emplace_back(type, value); }
    template <class T>
    void add(T& value) {
        parameters_.push_back(WQParameter::of(value));
    }
    void clear() { parameters_.clear(); }

    auto begin() { return parameters_.begin(); }
    auto end() { return parameters_.end(); }
    auto begin() const { return parameters_.begin(); }
    auto end() const { return parameters_.end(); }

private:
    void assign(std::initializer_list<WQParameter> parameters);

    std::vector<WQParameter> parameters_;
};

// size is the buffer's capacity, and on success becomes the bytes written. Allocates nothing.
bool encode_call_params(const wq_parameter_list& list, uint8_t* buffer, uint32_t& size);
// Bytes after the last value are ignored. After a failure the values hold what they had received.
bool decode_call_params(wq_parameter_list& list, const uint8_t* buffer, uint32_t size);

}  // namespace quarven
