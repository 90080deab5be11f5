# Copies the files the game reads at run time from SRC (the assets folder) beside the program in
# DST; files not made yet are skipped.
foreach(f map.jpg menu.mp3 wpnFire1.mp3)
  if(EXISTS ${SRC}/${f})
    file(COPY ${SRC}/${f} DESTINATION ${DST})
  endif()
endforeach()
if(IS_DIRECTORY ${SRC}/sounds)
  file(COPY ${SRC}/sounds DESTINATION ${DST})
endif()
