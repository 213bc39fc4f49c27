#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "download_client/stores/operation_result.h"
#include "foundation/critical_section.h"
#include "quarven_client/status.h"

namespace quarven {

// The answers of asynchronous queries. An operation id is reserved by the host's thread, answered
// by the worker, and readable from then on until it is erased.
class operation_manager {
public:
    virtual ~operation_manager() = default;

    static operation_manager& get_instance();
    // Forgets every operation; ids count from 1 again.
    static void release_instance();

    uint32_t new_operation_id();
    // False, and the result is dropped, when the id is unknown or answered already.
    bool set_result(uint32_t id, std::unique_ptr<operation_result> result);
    void erase_operation(uint32_t id);

    // Answers what `read(const operation_result&)` answers, or why there is nothing to read. It
    // runs under the store's lock, so that no other thread frees the result meanwhile.
    template <class Read>
    int32_t get_result(uint32_t id, Read read) const {
        scoped_lock lock(&lock_);
        const auto found = operations_.find(id);
        if (found == operations_.end()) return QUARVEN_UNKNOWN_OPERATION;
        const operation_result* result = found->second.get();
        return result ? read(*result) : QUARVEN_NO_ANSWER_YET;
    }

private:
    mutable critical_section lock_;
    uint32_t last_id_ = 0;
    std::map<uint32_t, std::unique_ptr<operation_result>> operations_;  // Null: not answered yet.
};

}  // namespace quarven
