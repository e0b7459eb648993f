# Runs lupdate over the sources into a copy of each translation source and
# fails on any entry that is unfinished or vanished afterwards.
# -DLUPDATE= -DLISTA=<file of sources> -DORIGEN=<dir of .ts> -DDESTINO=<work dir> -DIDIOMAS=es;en;...
file(MAKE_DIRECTORY ${DESTINO})
set(fallos "")
foreach(codigo IN LISTS IDIOMAS)
  set(copia ${DESTINO}/zorvandia_${codigo}.ts)
  file(COPY_FILE ${ORIGEN}/zorvandia_${codigo}.ts ${copia})
  execute_process(COMMAND ${LUPDATE} -silent -locations none @${LISTA} -ts ${copia}
                  RESULT_VARIABLE estado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT estado EQUAL 0)
    message(FATAL_ERROR "lupdate failed on zorvandia_${codigo}.ts:\n${salida}")
  endif()
  file(READ ${copia} ts)
  # Semicolons would split CMake's lists: they are set aside while matching.
  string(REPLACE ";" "@PUNTO_Y_COMA@" ts "${ts}")
  string(REGEX MATCHALL
         "<source>[^<]*</source>([^<]|<comment>[^<]*</comment>|<oldsource>[^<]*</oldsource>|<extracomment>[^<]*</extracomment>|<translatorcomment>[^<]*</translatorcomment>)*<translation[^>]*>"
         entradas "${ts}")
  foreach(entrada IN LISTS entradas)
    if(entrada MATCHES "<translation[^>]*type=\"(unfinished|vanished|obsolete)\"")
      set(tipo ${CMAKE_MATCH_1})
      string(REGEX MATCH "<source>([^<]*)</source>" fuente "${entrada}")
      string(REPLACE "@PUNTO_Y_COMA@" ";" fuente "${CMAKE_MATCH_1}")
      string(APPEND fallos "  zorvandia_${codigo}.ts: ${tipo}: ${fuente}\n")
    endif()
  endforeach()
endforeach()
if(fallos)
  message(FATAL_ERROR
          "Translation sources out of step with the code (run lupdate and translate):\n${fallos}")
endif()
