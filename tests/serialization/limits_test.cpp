// Whatever count an engine or a host gives, nothing is read or written outside a value.
#include "serialization/coding.h"
#include "serialization/heap_watch.h"
#include "serialization/info_set_samples.h"
#include "serialization/receiver.h"

namespace quarven {
namespace {

bytes zeros(size_t count) {
    return bytes().zeros(count);
}

// Decodes into a fresh value, which is freed again.
template <class T>
bool accepts(const bytes& sent) {
    receiver<T> received;
    return decode(wq_parameter_list::of(received.value), sent);
}

enum text_kind { counted_text, terminated_text };

struct text_field {
    WQParameterType code;
    text_kind kind;
    size_t offset;  // In memory: of the count, or of a terminated text.
    size_t capacity;
    bytes before;  // The record's body up to this field.
};

const bytes no_text = ztext("");

const text_field text_fields[] = {
    {6, counted_text, 4, 256, zeros(4)},
    {6, counted_text, 268, 256, zeros(12)},
    {6, counted_text, 528, 256, zeros(16)},
    {10, counted_text, 0, 256, zeros(0)},
    {10, counted_text, 260, 256, zeros(4)},
    {10, counted_text, 520, 256, zeros(8)},
    {10, counted_text, 780, 256, zeros(12)},
    {10, counted_text, 1044, 1024, zeros(20)},
    {11, counted_text, 56, 1024, zeros(52)},
    {12, counted_text, 8, 256, zeros(8)},
    {12, counted_text, 268, 1024, zeros(12)},
    {13, counted_text, 0, 1024, zeros(0)},
    {16, counted_text, 0, 256, zeros(0)},
    {16, counted_text, 260, 1024, zeros(4)},
    {18, counted_text, 0, 20, zeros(0)},
    {18, counted_text, 24, 20, zeros(4)},
    {34, counted_text, 8, 1024, zeros(8)},
    {34, counted_text, 1036, 1024, zeros(12)},
    {34, counted_text, 2064, 1024, zeros(16)},
    {34, counted_text, 3100, 256, zeros(28)},
    {22, terminated_text, 8, 1024, zeros(8)},
    {24, terminated_text, 8, 1024, zeros(8)},
    {24, terminated_text, 1032, 1024, wire(zeros(8), no_text)},
    {27, terminated_text, 4, 128, zeros(4)},
    {27, terminated_text, 132, 20, wire(0, no_text)},
    {27, terminated_text, 152, 256, wire(0, no_text, no_text)},
};

// Larger than any of those records.
constexpr size_t record_room = 4096;

// The zeros serve as all the fields that follow.
bytes record_with(const text_field& field, const std::string& text) {
    return record(field.before, std::string_view(text), zeros(100));
}

TEST(Limits, DecodedTextFillsItsArrayAndNoMore) {
    for (const text_field& f : text_fields) {
        SCOPED_TRACE(testing::Message() << f.code << " at " << f.offset);
        std::string value(record_room, '\0');
        EXPECT_FALSE(
            decode(f.code, value.data(), record_with(f, std::string(f.capacity + 1, 'x'))));
        EXPECT_EQ(raw(value), zeros(record_room));

        std::string full(f.capacity, 'x');
        if (f.kind == terminated_text) full.back() = '\0';
        EXPECT_TRUE(decode(f.code, value.data(), record_with(f, full)));
        const bytes stored = f.kind == counted_text ? counted(full, f.capacity) : raw(full);
        EXPECT_EQ(raw(value), padded(wire(zeros(f.offset), stored).data(), record_room));
    }
}

TEST(Limits, EncodedTextFillsItsArrayAndNoMore) {
    for (const text_field& f : text_fields) {
        SCOPED_TRACE(testing::Message() << f.code << " at " << f.offset);
        const auto encodes = [&](size_t size) {
            const bytes field =
                f.kind == counted_text ? wire(size) : raw(std::string(size - 1, 'x'));
            return encode(f.code, image(zeros(f.offset), field, zeros(record_room)).get());
        };
        EXPECT_TRUE(encodes(f.capacity));
        EXPECT_FALSE(encodes(f.capacity + 1));
    }
}

TEST(Limits, TextSentWithoutItsTerminatorGetsOneInsideItsArray) {
    for (const text_field& f : text_fields) {
        if (f.kind != terminated_text) continue;
        for (const size_t sent : {size_t{0}, size_t{3}, f.capacity}) {
            std::string value(record_room, '?');
            ASSERT_TRUE(decode(f.code, value.data(), record_with(f, std::string(sent, 'x'))));
            EXPECT_EQ(&value[f.offset], std::string(std::min(sent, f.capacity - 1), 'x'))
                << f.code << " at " << f.offset;
        }
    }
    receiver<slot_block> slots;
    ASSERT_TRUE(decode(23, &slots.value, record(2, 1024, repeated(raw("x"), 1024), ztext("b"))));
    EXPECT_EQ(slots.block, std::string(1023, 'x'));
}

TEST(Limits, CountsInsideListsAndInfoSetsStopAtTheirCapacity) {
    const bytes set_head = samples::head(212);
    const struct {
        const char* what;
        bool (*accepts)(const bytes&);
        uint32_t capacity;
        bytes before;
        bytes outside = {};  // What precedes the record.
    } cases[] = {
        {"title", accepts<seed_file_info>, 1024, zeros(20)},
        {"publisher", accepts<seed_file_info>, 8192, zeros(32)},
        {"publisher's URL", accepts<seed_file_info>, 1024, zeros(36)},
        {"slot", accepts<slot_block>, 1024, wire(1)},
        {"wide tracker", accepts<param_buffer<seed_tracker_entry_u>>, 1024, {}, wire(1)},
        {"servers", accepts<emule_server_list>, 3, {}},
        {"CDN records", accepts<acc_cdn_list>, 3, {}},
        {"CDN data", accepts<acc_cdn_list>, 20, wire(1)},
        {"resource counts", accepts<resource_count_list>, 3, {}},
        {"resource bytes", accepts<u32_u64_list>, 3, {}},
        {"eMule id1", accepts<emule_task_result_info_set>, 20, set_head},
        {"P2SP id2", accepts<p2sp_task_result_info_set>, 20, wire(set_head, zeros(24))},
        {"set's CDN data", accepts<emule_task_result_info_set>, 20,
         wire(set_head, zeros(112), 1, u16(0))},
        {"file's id1", accepts<bt_task_result_info_set>, 20, wire(set_head, 0, 1, zeros(56))},
    };
    for (const auto& c : cases) {
        const auto accepts_count = [&](uint32_t count) {
            return c.accepts(wire(c.outside, record(c.before, count, zeros(9000))));
        };
        EXPECT_TRUE(accepts_count(c.capacity)) << c.what;
        EXPECT_FALSE(accepts_count(c.capacity + 1)) << c.what;
    }
    // Twice this length is 2 in 32 bits.
    EXPECT_FALSE(accepts<param_buffer<seed_tracker_entry_u>>(wire(1, record(0x80000001, 0))));
    EXPECT_FALSE(encode(33, image(1, pointer_to(1025, zeros(2048))).get()));
    EXPECT_FALSE(encode(28, image(1, pointer_to(zeros(20), 21, u16(0))).get()));
}

TEST(Limits, RefusedCountIsNotStored) {
    receiver<resource_count_list> list;
    EXPECT_FALSE(decode(30, &list.value, record(4, counting(1, 8))));
    EXPECT_EQ(list.value.count, 3u);
    EXPECT_EQ(list.room[0].value_0, 0u);

    owned<blocks_buffer> blocks;
    EXPECT_FALSE(decode(29, &blocks, record(2, big, big)));
    EXPECT_EQ(blocks.count, 0u);
}

TEST(Limits, CountThatTheBytesCannotHoldIsRefusedBeforeAllocating) {
    const auto emule = accepts<emule_task_result_info_set>;
    const auto p2sp = accepts<p2sp_task_result_info_set>;
    const auto bt = accepts<bt_task_result_info_set>;
    const bytes head = samples::head(212);
    const struct {
        bool (*accepts)(const bytes&);
        std::optional<bytes> before;  // In a record; nothing for a bare list.
        bytes smallest_element;
        uint32_t size_in_memory;
        int earlier_arrays = 0;
    } cases[] = {
        {accepts<param_buffer<uint32_t>>, {}, zeros(4), 4},
        {accepts<param_buffer<seed_tracker_entry>>, {}, record(0), 1028},
        {accepts<param_buffer<seed_tracker_entry_u>>, {}, record(0), 2052},
        {accepts<bt_data_file_list>, {}, record(0, 0), 1288},
        {accepts<seed_file_info>, zeros(24), record(big, 0, 0), 1296},
        {accepts<seed_file_info>, zeros(28), record(0), 1028, 1},
        {accepts<slot_block>, bytes(), zeros(4), 1024},
        {accepts<blocks_buffer>, bytes(), zeros(16), 16},
        {accepts<bt_info_set_request>, zeros(12), zeros(16), 4},
        {emule, wire(head, zeros(48)), zeros(1), 1},
        {emule, wire(head, zeros(104)), zeros(12), 12},
        {p2sp, wire(head, zeros(116)), zeros(26), 26},
        {p2sp, wire(head, zeros(144)), zeros(16), 16},
        {bt, head, zeros(4), 4},
        {bt, wire(head, 0), zeros(104), 4},
        {bt, wire(head, 0, 1, zeros(36)), zeros(12), 12, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto arrays_made_for = [&](uint32_t count) {
            const bytes list = wire(count, repeated(c.smallest_element, 100));
            const heap_watch heap;
            const bool accepted = c.accepts(c.before ? record(*c.before, list) : list);
            EXPECT_TRUE(count == 100 || !accepted);
            EXPECT_EQ(heap.arrays_alive(), 0);
            return heap.arrays_made() - c.earlier_arrays;
        };
        EXPECT_GT(arrays_made_for(100), 0);
        EXPECT_EQ(arrays_made_for(101), 0);
        const uint32_t wraps_to_little = UINT32_MAX / std::max(c.size_in_memory, 4u) + 2;
        EXPECT_EQ(arrays_made_for(wraps_to_little), 0);
    }
}

TEST(Limits, CountThatTheBytesHoldButMemoryCannotIsRefused) {
    constexpr uint32_t count = 2093065;  // Times 2052 is just past 2^32.
    const bytes sent = wire(count, zeros(8 * count));
    const heap_watch heap;
    EXPECT_FALSE(accepts<param_buffer<seed_tracker_entry_u>>(sent));
    EXPECT_EQ(heap.arrays_made(), 0);
}

}  // namespace
}  // namespace quarven
