// The paths that the engine gives in UTF-16. These tests run under two system code pages.
#include "client_api/slot_test.h"

namespace {

using PathReaders = slot_test;

TEST_F(PathReaders, CountCharactersOrTheBytesOfTheSystemCodePage) {
    const bool chinese = GetACP() == 936;
    const std::wstring path = chinese ? L"a\u4E2D" : L"a\u20AC";
    const bytes narrow = raw(chinese ? "a\xD6\xD0" : "a\x80");

    const auto check = [&](auto submit, int32_t function, auto read, auto read_u) {
        const export_call ask = call(submit, 7, &operation);
        const bytes reply = wire(0, path);
        expect_query(ask, {function, wire(7)}, reply, reader(read, buffer(4), length(4)),
                     wire(narrow, dots(4 - narrow.size()), narrow.size()));
        expect_query(ask, {function, wire(7)}, reply, reader(read_u, buffer(6), length(2)),
                     wire(u16('a'), u16(path[1]), dots(2), 2));

        answered(ask, function, reply);
        for (const export_call& too_small :
             {reader(read, buffer(4), length(narrow.size() - 1)),
              reader(read_u, buffer(6), length(1)), reader(read_u, buffer(6), length(-1))}) {
            EXPECT_EQ(too_small(), too_small.untouched(-4));
        }
    };
    check(submit_get_torrent_file_path_opt, 279, query_get_torrent_file_path_result,
          query_get_torrent_file_path_result_u);
    check(submit_get_bt_reimport_root_path_opt, 280, query_get_bt_reimport_root_path_result,
          query_get_bt_reimport_root_path_result_u);
}

}  // namespace
