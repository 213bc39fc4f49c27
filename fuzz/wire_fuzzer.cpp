// The first byte picks a type code and the rest is decoded as a value of that type. Whatever
// decodes must encode again, and what does not must be safe to free.
#include <array>
#include <cstdlib>
#include <vector>

#include "serialization/receiver.h"
#include "serialization/wq_parameter_list.h"

using namespace quarven;

namespace {

template <class T>
void try_type(WQParameterType code, const uint8_t* data, uint32_t size) {
    receiver<T> target;
    wq_parameter_list list;
    list.add(code, &target.value);
    if (!decode_call_params(list, data, size)) return;
    // Terminators and the fields of an info set that came empty may add to the bytes.
    std::vector<uint8_t> buffer(2 * size + 256);
    uint32_t room = buffer.size();
    if (!encode_call_params(list, buffer.data(), room)) std::abort();
    if constexpr (info_set<T>) free_info_set(clone_info_set<T>(&target.value));
}

template <class... Types>
constexpr auto tries(type_list<Types...>) {
    return std::array{try_type<Types>...};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const WQParameterType code = data[0] % wq_type_count;
    tries(wq_value_types())[code](code, data + 1, size - 1);
    return 0;
}
