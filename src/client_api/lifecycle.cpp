#include "client_api/posting.h"
#include "download_client/asyn_handle_thread.h"
#include "download_client/global_lock.h"
#include "download_client/host_settings.h"
#include "download_client/stores/operation_manager.h"

using namespace quarven;

namespace {

// The shape of an export that posts nothing and has nothing to answer.
int32_t local(const auto& action) {
    return exception_barrier([&] {
        action();
        return QUARVEN_OK;
    });
}

}  // namespace

int32_t QUARVEN_CALL init(const proxy_record* proxy) {
    return posting([&] {
        asyn_handle_thread::add_ref();
        if (names_a_proxy(proxy)) set_hub_proxy(proxy);
        return setter(slot::init);
    });
}

void QUARVEN_CALL start_process_thread() {
    exception_barrier([] {
        const scoped_lock lock(&global_lock());
        asyn_handle_thread::instance().start();
        return QUARVEN_OK;
    });
}

int32_t QUARVEN_CALL uninit() {
    return local(asyn_handle_thread::release);
}

int32_t QUARVEN_CALL register_callback_func(host_callback callback) {
    if (!callback) return QUARVEN_NULL_ARGUMENT;
    return local([&] { register_host_callback(callback); });
}

int32_t QUARVEN_CALL get_qp_process_id() {
    const auto ask = [] {
        const scoped_lock lock(&global_lock());
        return static_cast<int32_t>(asyn_handle_thread::instance().get_qp_process_id());
    };
    return exception_barrier(ask, static_cast<int32_t>(download_handler::no_process_id));
}

int32_t QUARVEN_CALL release_opt_result(uint32_t operation_id) {
    return local([&] { operation_manager::get_instance().erase_operation(operation_id); });
}

int32_t QUARVEN_CALL register_client() {
    return setter(slot::register_client, uint32_t{0});
}

int32_t QUARVEN_CALL set_product_version(const char* version, uint32_t version_len) {
    return setter(slot::set_product_version, required(version, version_len));
}

int32_t QUARVEN_CALL set_product_flag(uint32_t flag) {
    store_product_flag(flag);
    return setter(slot::set_product_flag, flag);
}

int32_t QUARVEN_CALL set_partner_id(const char* id, uint32_t id_len) {
    return setter(slot::set_partner_id, required(id, id_len));
}

int32_t QUARVEN_CALL set_cur_language(const char* language, uint32_t language_len) {
    return setter(slot::set_cur_language, required(language, language_len));
}

int32_t QUARVEN_CALL set_user_name(const char* name, uint32_t name_len) {
    return setter(slot::set_user_name, required(name, name_len));
}

int32_t QUARVEN_CALL set_user_id(const char* id, uint32_t id_len) {
    return setter(slot::set_user_id, required(id, id_len));
}

int32_t QUARVEN_CALL set_jmp_key(const char* key, uint32_t key_len) {
    return setter(slot::set_jmp_key, optional_if_empty(key, key_len));
}
