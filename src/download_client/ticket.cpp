#include "download_client/ticket.h"

#include "foundation/process_wide.h"

namespace quarven {
namespace {

struct tickets {
    ticket verification;
    ticket reimport;
};

}  // namespace

bool ticket::open() {
    scoped_lock lock(&lock_);
    if (number_ != 0) return false;
    number_ = ++counter_;
    return true;
}

void ticket::close() {
    scoped_lock lock(&lock_);
    number_ = 0;
}

uint32_t ticket::current() const {
    scoped_lock lock(&lock_);
    return number_;
}

ticket& verification_ticket() {
    return process_wide<tickets>().verification;
}

ticket& reimport_ticket() {
    return process_wide<tickets>().reimport;
}

}  // namespace quarven
