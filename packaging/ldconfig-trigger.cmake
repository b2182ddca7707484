# Run by CPack once the packages are made: the library's package keeps its
# ldconfig trigger and loses the postinst and postrm that CPack writes to call
# ldconfig itself, which Debian no longer wants.
foreach(paquet IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(nom ${paquet} NAME)
    if(NOT nom MATCHES "^liblettrane[0-9]+_")
        continue()
    endif()
    set(arbre ${CPACK_TEMPORARY_DIRECTORY}/sans-ldconfig)
    file(REMOVE_RECURSE ${arbre})
    execute_process(COMMAND dpkg-deb --raw-extract ${paquet} ${arbre} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${arbre}/DEBIAN/postinst ${arbre}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${arbre} ${paquet}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${arbre})
endforeach()
