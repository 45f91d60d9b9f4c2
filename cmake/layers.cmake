# A layer is a folder of src/ built as one shared library from every source file below it.
#
#   tarne_layer(<folder> [USES <targets its headers need>] [PRIVATE <targets only its sources need>]
#               [PRECOMPILE <system headers>])
function(tarne_layer name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    target_precompile_headers(${name} PRIVATE ${TARNE_COMMON_HEADERS} ${arg_PRECOMPILE})
endfunction()

set(TARNE_COMMON_HEADERS
    <QDateTime> <QString> <QStringList>
    <algorithm> <functional> <map> <memory> <optional> <set> <stdexcept> <variant> <vector>)

# The target and every target of ours that it links, directly or not.
function(tarne_linked_by target result)
    set(linked ${target})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
        if(TARGET ${library} AND NOT library MATCHES "::")
            tarne_linked_by(${library} below)
            list(APPEND linked ${below})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES linked)
    set(${result} ${linked} PARENT_SCOPE)
endfunction()
