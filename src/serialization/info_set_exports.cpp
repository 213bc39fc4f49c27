#include "quarven_client.h"
#include "serialization/info_sets.h"

int32_t QUARVEN_CALL release_emule_task_result_info_set(emule_task_result_info_set* set) {
    quarven::free_emule_task_result_info_set(set);
    return QUARVEN_OK;
}

int32_t QUARVEN_CALL release_p2sp_task_result_info_set(p2sp_task_result_info_set* set) {
    quarven::free_p2sp_task_result_info_set(set);
    return QUARVEN_OK;
}

int32_t QUARVEN_CALL release_global_result_info_set(global_result_info_set* set) {
    quarven::free_global_result_info_set(set);
    return QUARVEN_OK;
}

int32_t QUARVEN_CALL release_bt_task_result_info_set(bt_task_result_info_set* set) {
    quarven::free_bt_task_result_info_set(set);
    return QUARVEN_OK;
}
