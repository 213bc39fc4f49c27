# Runs the function named by CHECK against the built DLL.
cmake_minimum_required(VERSION 3.25)

set(export_count 276)
set(windows_dlls advapi32.dll kernel32.dll msvcrt.dll ntdll.dll ole32.dll ws2_32.dll)

# find_all(OUT PATTERN TEXT): the first group of every match.
function(find_all out pattern text)
    string(REGEX MATCHALL "${pattern}" matches "${text}")
    list(TRANSFORM matches REPLACE "${pattern}" "\\1")
    set(${out} ${matches} PARENT_SCOPE)
endfunction()

# expect_within(LIST OTHER COMPLAINT): fails, naming the items of LIST that OTHER lacks.
function(expect_within list other complaint)
    set(strays ${${list}})
    list(REMOVE_ITEM strays ${${other}})
    if(strays)
        message(SEND_ERROR "${complaint}: ${strays}")
    endif()
endfunction()

function(ExportsWhatTheHeaderDeclares)
    execute_process(COMMAND ${COMPILER} -E -P ${SOURCE_DIR}/include/quarven_client.h
                    OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${SOURCE_DIR}/src/quarven_client.def export_list)
    string(REGEX MATCH "Name Pointer\\] Table\n(\t[^\n]*\n)*" name_table "${dump}")
    string(REGEX REPLACE "[][]" "|" name_table "${name_table}")  # Brackets upset CMake's lists.

    set(name "([A-Za-z0-9_]+)")
    find_all(declared "__stdcall__\\)\\)[ \n]+${name}\\(" "${header}")
    find_all(listed "${name}@[0-9]+" "${export_list}")
    find_all(exported "[0-9]\\| ([^\n]+)" "${name_table}")

    expect_within(declared listed "declared, but not in quarven_client.def")
    expect_within(listed declared "in quarven_client.def, but not declared")
    expect_within(listed exported "in quarven_client.def, but not exported")
    expect_within(exported listed "exported, but not in quarven_client.def")
    foreach(names declared listed exported)
        list(LENGTH ${names} count)
        if(NOT count EQUAL export_count)
            message(SEND_ERROR "${count} functions are ${names}, not ${export_count}")
        endif()
    endforeach()
endfunction()

function(ImportsOnlyWindows)
    string(TOLOWER "${dump}" dump)
    find_all(imported "dll name: ([^\n]+)" "${dump}")
    if(NOT kernel32.dll IN_LIST imported)
        message(SEND_ERROR "found no import table")
    endif()
    expect_within(imported windows_dlls "imported, but not known to come with Windows")
endfunction()

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
cmake_language(CALL ${CHECK})
