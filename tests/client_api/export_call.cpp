#include "client_api/export_call.h"

#include "support/dll_test.h"

using role = argument::role;

void PrintTo(const outcome& value, std::ostream* stream) {
    *stream << "status " << value.status << " with " << testing::PrintToString(value.outputs);
}

export_call::export_call(invoker invoke, std::vector<argument> arguments,
                         const std::vector<size_t>& sizes)
    : invoke_(std::move(invoke)), arguments_(std::move(arguments)) {
    for (size_t i = 0; i < arguments_.size(); ++i) {
        argument& each = arguments_[i];
        if (each.kind == role::output && each.initial.size() == 0) each.initial = dots(sizes[i]);
    }
}

outcome export_call::untouched(int32_t status) const {
    bytes outputs;
    for (const argument& each : arguments_) outputs.raw(each.initial);
    return {status, outputs};
}

void export_call::expect_null_checks() const {
    for (size_t i = 0; i < arguments_.size(); ++i) {
        if (!arguments_[i].required) continue;
        EXPECT_EQ(run(i), untouched(-11)) << "with argument " << i + 1 << " null";
    }
}

void export_call::expect_tick_since(uint32_t earliest) const {
    if (std::ranges::count(arguments_, role::tick, &argument::kind) == 0) return;
    EXPECT_LE(tick_ - earliest, GetTickCount() - earliest);
}

outcome export_call::run(size_t nulled) const {
    const std::string fence = "|fence|";
    std::vector<std::string> outputs(arguments_.size());
    std::vector<uint64_t> words;
    for (size_t i = 0; i < arguments_.size(); ++i) {
        const argument& each = arguments_[i];
        outputs[i] = each.initial.data() + fence;
        uint64_t word = each.word;
        if (each.kind == role::variable) word = *from_word<uint32_t*>(word);
        if (each.kind == role::output) word = reinterpret_cast<uintptr_t>(outputs[i].data());
        if (each.kind == role::tick) word = reinterpret_cast<uintptr_t>(&tick_);
        words.push_back(i == nulled ? 0 : word);
    }

    outcome result{invoke_(words.data()), {}};
    for (const std::string& output : outputs) {
        EXPECT_TRUE(output.ends_with(fence)) << "written past the end of an output";
        result.outputs.raw(output.substr(0, output.size() - fence.size()));
    }
    return result;
}
