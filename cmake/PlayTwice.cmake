# Plays one script twice, each on a fresh data folder with the same seed, and fails unless both runs pass and print
# the same last `hash`: the proof that a whole game replays alike.
# cmake -DPLAYTEST=... -DSCRIPT=... -DSHOTS=... [-DSEED=N] -P PlayTwice.cmake

if(NOT DEFINED SEED)
    set(SEED 1)
endif()

function(play_once run result_hash)
    execute_process(
        COMMAND ${PLAYTEST} ${SCRIPT} --seed ${SEED} --shots ${SHOTS}
        RESULT_VARIABLE exit_code
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    message("${output}")
    if(NOT exit_code EQUAL 0)
        message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${exit_code})")
    endif()
    string(REGEX MATCHALL "hash = [0-9a-f]+" hashes "${output}")
    if(NOT hashes)
        message(FATAL_ERROR "run ${run} of ${SCRIPT} printed no hash")
    endif()
    list(GET hashes -1 last)
    string(REPLACE "hash = " "" last "${last}")
    set(${result_hash} ${last} PARENT_SCOPE)
endfunction()

play_once(1 first)
play_once(2 second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the two runs of ${SCRIPT} with seed ${SEED} end on different hashes: ${first} and ${second}")
endif()
message("both runs end on hash ${first}")
