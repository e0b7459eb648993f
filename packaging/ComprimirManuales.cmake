# Run by CPack on its staging folder before it packs (CPACK_PRE_BUILD_SCRIPTS):
# Debian wants man pages compressed with gzip -9n (no name or time stamp).
file(GLOB_RECURSE paginas "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*.[0-9]")
foreach(pagina IN LISTS paginas)
  execute_process(COMMAND gzip -9nf "${pagina}" RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${pagina}")
  endif()
endforeach()
