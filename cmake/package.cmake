# What `cmake --install` delivers to a host: the DLL, its headers, an import library for each family
# of linkers, and the files that find_package reads.
include(CMakePackageConfigHelpers)

set(microsoft_import_library ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/quarven_client.lib)
set(export_list ${PROJECT_SOURCE_DIR}/src/quarven_client.def)
add_custom_command(OUTPUT ${microsoft_import_library} DEPENDS ${export_list}
    COMMAND llvm-dlltool-14 -m i386 -k -d ${export_list} -l ${microsoft_import_library})
add_custom_target(package_contents DEPENDS quarven_client ${microsoft_import_library})

set(version_file ${PROJECT_BINARY_DIR}/quarven_client-config-version.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)

install(TARGETS quarven_client)
install(DIRECTORY include/ TYPE INCLUDE)
install(FILES ${microsoft_import_library} TYPE LIB)
install(FILES cmake/quarven_client-config.cmake ${version_file}
        DESTINATION lib/cmake/quarven_client)
