# The translation check of the build, run on copies of the real translation
# sources: as they are it passes; a French entry taken out (a text of the code
# left untranslated) and a German entry the code no longer has each stop it,
# naming the entry.
# -DLUPDATE= -DLISTA=<file of sources> -DORIGEN=<translations dir> -DTRABAJO=<scratch dir>
set(comprobar ${ORIGEN}/ComprobarTraducciones.cmake)
set(idiomas es en fr pt de)

function(preparar carpeta)
  file(REMOVE_RECURSE ${carpeta})
  file(MAKE_DIRECTORY ${carpeta})
  foreach(codigo IN LISTS idiomas)
    file(COPY_FILE ${ORIGEN}/zorvandia_${codigo}.ts ${carpeta}/zorvandia_${codigo}.ts)
  endforeach()
endfunction()

function(comprobar carpeta resultado salida)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DLISTA=${LISTA}
                          -DORIGEN=${carpeta} -DDESTINO=${carpeta}/copia "-DIDIOMAS=${idiomas}"
                          -P ${comprobar}
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE o)
  set(${resultado} ${r} PARENT_SCOPE)
  set(${salida} "${o}" PARENT_SCOPE)
endfunction()

# As committed: passes.
preparar(${TRABAJO}/bien)
comprobar(${TRABAJO}/bien r o)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "The committed translations fail the check:\n${o}")
endif()

# One French translation taken out: the text is unfinished.
preparar(${TRABAJO}/falta)
file(READ ${TRABAJO}/falta/zorvandia_fr.ts ts)
string(REGEX MATCH "<message>[^<]*<source>([^<]*)</source>[^<]*<translation>[^<]*</translation>[^<]*</message>"
       mensaje "${ts}")
set(fuente "${CMAKE_MATCH_1}")
if(NOT mensaje)
  message(FATAL_ERROR "No entry to take out of zorvandia_fr.ts")
endif()
string(REPLACE "${mensaje}" "" ts "${ts}")
file(WRITE ${TRABAJO}/falta/zorvandia_fr.ts "${ts}")
comprobar(${TRABAJO}/falta r o)
if(r EQUAL 0 OR NOT o MATCHES "zorvandia_fr.ts: unfinished: ")
  message(FATAL_ERROR "A missing French translation passed the check:\n${o}")
endif()
string(FIND "${o}" "${fuente}" donde)
if(donde LESS 0)
  message(FATAL_ERROR "The check does not name the missing entry '${fuente}':\n${o}")
endif()

# A German entry whose text the code does not have: vanished.
preparar(${TRABAJO}/sobra)
file(READ ${TRABAJO}/sobra/zorvandia_de.ts ts)
string(REPLACE "</context>"
       "    <message>\n        <source>Texto que ya no existe</source>\n        <translation>Weg</translation>\n    </message>\n</context>"
       ts "${ts}")
file(WRITE ${TRABAJO}/sobra/zorvandia_de.ts "${ts}")
comprobar(${TRABAJO}/sobra r o)
if(r EQUAL 0 OR NOT o MATCHES "zorvandia_de.ts: vanished: Texto que ya no existe")
  message(FATAL_ERROR "An obsolete German entry passed the check:\n${o}")
endif()
