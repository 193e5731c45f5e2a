# Makes each folder of MAPPAR below DESTDIR that is missing, with every
# missing folder above it, readable and searchable by every account whatever
# the installer's umask: CMake makes a missing parent folder, and the folder
# a file is configured into, with the umask. Folders that are there already
# are left as they are. Included by the install script, before anything is
# installed.
foreach(mapp IN LISTS MAPPAR)
  set(saknade)
  set(steg "$ENV{DESTDIR}${mapp}")
  while(NOT steg STREQUAL "" AND NOT IS_DIRECTORY "${steg}")
    list(PREPEND saknade "${steg}")
    get_filename_component(steg "${steg}" DIRECTORY)
  endwhile()
  foreach(ny IN LISTS saknade)
    file(MAKE_DIRECTORY "${ny}")
    file(CHMOD "${ny}" DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
  endforeach()
endforeach()
