# find_package(quarven_client) defines the target quarven_client::quarven_client.
if(TARGET quarven_client::quarven_client)
    return()
endif()

get_filename_component(_quarven_root "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(MINGW)
    set(_quarven_import_library libquarven_client.dll.a)
else()
    set(_quarven_import_library quarven_client.lib)
endif()

add_library(quarven_client::quarven_client SHARED IMPORTED)
set_target_properties(quarven_client::quarven_client PROPERTIES
    IMPORTED_LOCATION "${_quarven_root}/bin/quarven_client.dll"
    IMPORTED_IMPLIB "${_quarven_root}/lib/${_quarven_import_library}"
    INTERFACE_INCLUDE_DIRECTORIES "${_quarven_root}/include")

unset(_quarven_import_library)
unset(_quarven_root)
