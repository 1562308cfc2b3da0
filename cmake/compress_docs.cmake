# Run by CPack on the staged files before they are packed: compresses the manual page and the
# changelog as Debian expects them (gzip -9n, so the package does not depend on the time).
file(GLOB_RECURSE staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
list(FILTER staged INCLUDE REGEX "/man1/veltrix-quiz\\.1$|/doc/veltrix-quiz/changelog$")
foreach(file IN LISTS staged)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "could not compress ${file}")
    endif()
endforeach()
