#include "system/echo.h"

#include <vector>

#include "support/wait_until.h"

int echo::count_own_answers(int queries) {
    const auto text_of = [](int query) {
        return std::to_string(GetCurrentProcessId()) + "/" + std::to_string(query);
    };
    std::vector<uint32_t> operations(queries);
    for (int query = 0; query < queries; ++query) submit(text_of(query), operations[query]);

    int own = 0;
    for (int query = 0; query < queries; ++query) {
        std::string text;
        const auto ended = [&] { return read(operations[query], text) != QUARVEN_NO_ANSWER_YET; };
        if (!wait_until(ended)) break;
        own += text == text_of(query);
        release_opt_result(operations[query]);
    }
    return own;
}
