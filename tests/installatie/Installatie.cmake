# cmake -P script for tst_installatie; the variables come from tests/installatie/CMakeLists.txt.
set(fouten "")
macro(fout tekst)
  string(APPEND fouten "${tekst}\n")
endmacro()

file(REMOVE_RECURSE ${PREFIX} ${WERKMAP} ${KAAL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BOUWMAP} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()
file(REAL_PATH ${PREFIX} PREFIX)

# Every file we install, and nothing else.
file(GLOB_RECURSE gevonden LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT gevonden)
set(ontbreekt ${VERWACHT})
set(over ${gevonden})
if(gevonden)
  list(REMOVE_ITEM ontbreekt ${gevonden})
  list(REMOVE_ITEM over ${VERWACHT})
endif()
foreach(f ${ontbreekt})
  fout("not installed: ${f}")
endforeach()
foreach(f ${over})
  fout("installed but not expected: ${f}")
endforeach()

set(vorn ${PREFIX}/${BINMAP}/vorn)
execute_process(COMMAND ${vorn} --version OUTPUT_VARIABLE uit RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT uit STREQUAL "Vorn & Simulatie ${VERSIE}\n")
  fout("vorn --version gave ${rc}: '${uit}'")
endif()

# From an unrelated folder: the installed data is found, but a lesson in the working
# directory goes before the installed one. A picture bundle there, as one planted in a shared
# folder, is not taken.
file(MAKE_DIRECTORY ${WERKMAP})
file(REAL_PATH ${WERKMAP} WERKMAP)
file(WRITE ${WERKMAP}/demo0.txt "[end]\r\n")
file(WRITE ${WERKMAP}/vorn.rcc "geen bundel")
execute_process(COMMAND ${CMAKE_COMMAND} -E env VORN_ZELFTEST=1 ${vorn}
                WORKING_DIRECTORY ${WERKMAP} OUTPUT_VARIABLE uit ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  fout("the installed program ended with ${rc}:\n${uit}${err}")
endif()
set(regels
    "hoofdmenu: zichtbaar \"Vorn & Simulatie V2.0\""
    "icoon: 16 32 48 64 128 256"
    "bundel: ${PREFIX}/${DATAMAP}/vorn.rcc"
    "les demo0.txt: ${WERKMAP}/demo0.txt")
foreach(les ${LESSEN})
  if(NOT les STREQUAL "demo0.txt")
    list(APPEND regels "les ${les}: ${PREFIX}/${DATAMAP}/${les}")
  endif()
endforeach()
foreach(regel IN LISTS regels)
  string(FIND "${uit}" "${regel}\n" plek)
  if(plek EQUAL -1)
    fout("the installed program did not report '${regel}'")
  endif()
endforeach()
foreach(plaatje vorn info logo)
  if(NOT uit MATCHES "plaatje ${plaatje}: [1-9][0-9]*x[1-9]")
    fout("the installed program found no picture '${plaatje}'")
  endif()
endforeach()

# Without its data folder the program says so and ends, even with a good bundle in the folder
# it is started from.
file(COPY ${vorn} DESTINATION ${KAAL}/${BINMAP})
file(COPY ${PREFIX}/${DATAMAP}/vorn.rcc DESTINATION ${KAAL})
execute_process(COMMAND ${CMAKE_COMMAND} -E env VORN_ZELFTEST=1 ${KAAL}/${BINMAP}/vorn
                WORKING_DIRECTORY ${KAAL} OUTPUT_VARIABLE uit2 ERROR_VARIABLE err2 RESULT_VARIABLE rc2 TIMEOUT 60)
if(rc2 EQUAL 0 OR NOT err2 MATCHES "ERROR bij lezen van DLL")
  fout("without its data the program ended with ${rc2}: '${uit2}' '${err2}'")
endif()

if(fouten)
  message(FATAL_ERROR "${fouten}\nWhat the installed program reported:\n${uit}${err}")
endif()
