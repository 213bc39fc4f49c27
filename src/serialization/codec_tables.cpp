#include "serialization/codec_tables.h"

#include "serialization/info_set_fields.h"
#include "serialization/list_fields.h"
#include "serialization/record_fields.h"

namespace quarven {
namespace {

// A null value of these types is sent as an empty record.
template <class T>
constexpr bool may_be_null = info_set<T>;
template <class Text>
constexpr bool may_be_null<std::vector<Text>> = true;

template <class Io, class T>
void codec(void* value, wq_stream& stream) {
    if constexpr (!std::is_same_v<T, no_value>) {
        Io io(stream);
        if (may_be_null<T> && !value) return io.framed([](Io&) {});
        io(*static_cast<T*>(value));
    }
}

template <class Io, class... Types>
constexpr std::array<wq_codec, wq_type_count> codecs(type_list<Types...>) {
    return {codec<Io, Types>...};
}

}  // namespace

const std::array<wq_codec, wq_type_count> wq_encoders = codecs<wire::writer>(wq_value_types());
const std::array<wq_codec, wq_type_count> wq_decoders = codecs<wire::reader>(wq_value_types());

}  // namespace quarven
