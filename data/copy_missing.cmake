# cmake -DSRC=<file> -DDEST=<folder> -P copy_missing.cmake
# Copies SRC into DEST unless DEST already holds a file of that name: what
# is installed into the data folder belongs to the person from then on, and
# a later build must not overwrite a document they saved there.
get_filename_component(name "${SRC}" NAME)
if(NOT EXISTS "${DEST}/${name}")
  file(COPY "${SRC}" DESTINATION "${DEST}")
endif()
