// One call of an export as a value, so that a table row can be run many times: as it stands, and
// with each required pointer null in turn.
//
//     call(query_get_part_cid_result, 7, buffer(4), length(4))() == ok(raw("abc."), 3)
#pragma once

#include <functional>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

#include "quarven_client.h"
#include "support/wire.h"

struct argument {
    enum class role { number, variable, pointer, output, tick };

    template <std::integral Integer>
    argument(Integer number) : word(number) {}
    argument(std::reference_wrapper<uint32_t> read_at_each_call)
        : kind(role::variable), word(reinterpret_cast<uintptr_t>(&read_at_each_call.get())) {}
    argument(const void* pointer)
        : kind(role::pointer), word(reinterpret_cast<uintptr_t>(pointer)), required(pointer) {}
    explicit argument(role written, bytes before = {})
        : kind(written), required(true), initial(std::move(before)) {}

    role kind = role::number;
    uint64_t word = 0;
    bool required = false;
    bytes initial;  // Of an output. When empty, as many dots as its type has bytes.
};

// Memory that the export has not written holds dots.
inline bytes dots(size_t count) {
    return repeated(raw("."), count);
}

// Pointers to memory of the call's own: one value, so many bytes, and a length or count going in.
inline const argument out{argument::role::output};
inline argument buffer(size_t size) {
    return argument(argument::role::output, dots(size));
}
inline argument length(uint32_t value) {
    return argument(argument::role::output, wire(value));
}
// A tick count cannot be written down beforehand, so it is kept apart from the other outputs.
inline const argument out_tick{argument::role::tick};

// Every other pointer that is not null counts as required.
inline argument optional(argument pointer) {
    pointer.required = false;
    return pointer;
}

struct outcome {
    int32_t status;
    bytes outputs;  // One after another, in the order of the arguments.

    bool operator==(const outcome&) const = default;
};
void PrintTo(const outcome& value, std::ostream* stream);

template <class... Values>
outcome ok(Values... outputs) {
    return {0, wire(outputs...)};
}

class export_call {
public:
    using invoker = std::function<int32_t(const uint64_t* words)>;

    export_call(invoker invoke, std::vector<argument> arguments, const std::vector<size_t>& sizes);

    outcome operator()() const { return run(arguments_.size()); }
    // The outcome of a call that answers this status and writes nothing.
    outcome untouched(int32_t status) const;
    void expect_null_checks() const;
    // Fails the test unless the last call's tick, if it has one, lies between earliest and now.
    void expect_tick_since(uint32_t earliest) const;

private:
    outcome run(size_t nulled) const;

    invoker invoke_;
    std::vector<argument> arguments_;
    mutable uint32_t tick_ = 0;
};

template <class Parameter>
Parameter from_word(uint64_t word) {
    if constexpr (std::is_pointer_v<Parameter>)
        return reinterpret_cast<Parameter>(static_cast<uintptr_t>(word));
    else
        return static_cast<Parameter>(word);
}

template <class Parameter>
inline constexpr size_t pointee_size = sizeof(std::remove_pointer_t<Parameter>);
template <>
inline constexpr size_t pointee_size<const void*> = 0;

template <class... Parameters>
export_call call(int32_t(QUARVEN_CALL* function)(Parameters...),
                 std::conditional_t<true, const argument&, Parameters>... arguments) {
    const auto invoke = [function](const uint64_t* words) {
        return [&]<size_t... index>(std::index_sequence<index...>) {
            return function(from_word<Parameters>(words[index])...);
        }
        (std::index_sequence_for<Parameters...>());
    };
    return {invoke, {arguments...}, {pointee_size<Parameters>...}};
}
