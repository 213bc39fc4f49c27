#include "serialization/wq_parameter_list.h"

#include "foundation/numbers.h"
#include "serialization/codec_tables.h"

namespace quarven {
namespace {

WQParameterType known(WQParameterType type, const char* operation) {
    if (type < wq_type_count) return type;
    throw WQException("unknown WQParameterType: " + to_string_u32(type) + " when " + operation);
}

}  // namespace

void WQParameter::encode_data(wq_stream& stream) const {
    wq_encoders[known(type, "WQParameter::encode_data")](value, stream);
}

void WQParameter::decode_data(wq_stream& stream) {
    wq_decoders[known(type, "WQParameter::decode_data")](value, stream);
}

wq_stream& operator<<(wq_stream& stream, const WQParameter& parameter) {
    parameter.encode_data(stream);
    return stream;
}

wq_stream& operator>>(wq_stream& stream, WQParameter& parameter) {
    parameter.decode_data(stream);
    return stream;
}

void wq_parameter_list::assign(std::initializer_list<WQParameter> parameters) {
    parameters_.assign(parameters);
}

bool encode_call_params(const wq_parameter_list& list, uint8_t* buffer, uint32_t& size) try {
    wq_stream stream(buffer, size, STREAM_IN);
    for (const WQParameter& parameter : list) stream << parameter;
    size = stream.bytes_written();
    return true;
} catch (const WQException&) {
    return false;
}

bool decode_call_params(wq_parameter_list& list, const uint8_t* buffer, uint32_t size) try {
    // A reading stream never writes.
    wq_stream stream(const_cast<uint8_t*>(buffer), size, STREAM_OUT);
    for (WQParameter& parameter : list) stream >> parameter;
    return true;
} catch (const WQException&) {
    return false;
}

}  // namespace quarven
