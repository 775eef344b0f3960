# Plays one script twice, each on a fresh data folder with the same seed, and fails unless both runs pass and print
# the same list of `hash` values: the proof that a whole game replays alike. The second run draws a frame before every
# touch, as a screenshot does, since drawing must change nothing that the game decides. When they part, it names the
# first line whose hashes differ, so that the search starts in the piece that printed it.
# cmake -DPLAYTEST=... -DSCRIPT=... -DSHOTS=... [-DSEED=N] -P PlayTwice.cmake

if(NOT DEFINED SEED)
    set(SEED 1)
endif()

# A printed hash reads "hash = 0123abcd    (/path/of/piece.play:12)".
set(hash_line "hash = [0-9a-f]+    \\([^)\n]+\\)")

function(play_once run result_hashes)
    execute_process(
        COMMAND ${PLAYTEST} ${SCRIPT} --seed ${SEED} --shots ${SHOTS} ${ARGN}
        RESULT_VARIABLE exit_code
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    message("${output}")
    if(NOT exit_code EQUAL 0)
        message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${exit_code})")
    endif()
    string(REGEX MATCHALL "${hash_line}" hashes "${output}")
    if(NOT hashes)
        message(FATAL_ERROR "run ${run} of ${SCRIPT} printed no hash")
    endif()
    set(${result_hashes} "${hashes}" PARENT_SCOPE)
endfunction()

# "the 2nd hash, at piece.play:12"
function(describe_hash index entry result)
    string(REGEX REPLACE "^hash = [0-9a-f]+    \\(([^)\n]+)\\)$" "\\1" place "${entry}")
    cmake_path(GET SCRIPT PARENT_PATH folder)
    string(REPLACE "${folder}/" "" place "${place}")
    math(EXPR number "${index} + 1")
    set(${result} "hash number ${number}, printed at ${place}" PARENT_SCOPE)
endfunction()

function(hash_of entry result)
    string(REGEX REPLACE "^hash = ([0-9a-f]+) .*$" "\\1" value "${entry}")
    set(${result} ${value} PARENT_SCOPE)
endfunction()

play_once(1 first)
play_once(2 second --draw)
list(LENGTH first first_count)
list(LENGTH second second_count)
if(first_count LESS second_count)
    set(count ${first_count})
else()
    set(count ${second_count})
endif()
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    list(GET first ${index} one)
    list(GET second ${index} other)
    if(NOT one STREQUAL other)
        describe_hash(${index} "${one}" where)
        hash_of("${one}" one_hash)
        hash_of("${other}" other_hash)
        message(FATAL_ERROR "the two runs of ${SCRIPT} with seed ${SEED} part at ${where}: "
            "${one_hash}, and ${other_hash} with a frame drawn before every touch")
    endif()
endforeach()
if(NOT first_count EQUAL second_count)
    message(FATAL_ERROR "the two runs of ${SCRIPT} with seed ${SEED} print ${first_count} and ${second_count} hashes")
endif()
list(GET first -1 final)
hash_of("${final}" final_hash)
message("both runs print the same ${count} hashes and end on ${final_hash}")
