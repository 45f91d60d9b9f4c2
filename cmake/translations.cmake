# Packs a file of "English => Indonesian" lines into the block that <target>::translationBlock() returns,
# and compiles it into the target. The function is declared in translation_block.h beside the file.
#
#   tarne_translation_block(<target> <file>)
function(tarne_translation_block target file)
    cmake_path(ABSOLUTE_PATH file)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_translation_block.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DPAIRS=${file} -DSOURCE=${source} -DLAYER=${target}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        DEPENDS ${file} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        COMMENT "Packing the translation table"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

# From here on this file is the script that the build runs.
cmake_policy(VERSION 3.25)

function(append_text text)
    string(LENGTH "${text}" length)
    if(length GREATER 255)
        message(FATAL_ERROR "${PAIRS}: longer than 255 characters: ${text}")
    endif()
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "0x\\1," characters "${hex}")
    set(bytes "${bytes}${length},${characters}\n" PARENT_SCOPE)
endfunction()

file(STRINGS ${PAIRS} lines REGEX "^[^#]" ENCODING UTF-8)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([ -~]+) => ?([ -~]*)$")
        message(FATAL_ERROR "${PAIRS}: not a pair of printable ASCII texts: ${line}")
    endif()
    set(indonesian "${CMAKE_MATCH_2}")
    append_text("${CMAKE_MATCH_1}")
    append_text("${indonesian}")
endforeach()
list(LENGTH lines count)

cmake_path(REPLACE_FILENAME PAIRS translation_block.h OUTPUT_VARIABLE header)
file(WRITE ${SOURCE} "#include \"${header}\"

QByteArray ${LAYER}::translationBlock()
{
    static const unsigned char block[] = {${count} % 256, ${count} / 256,
${bytes}};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(block), sizeof block);
}
")
