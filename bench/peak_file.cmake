# Reading a long clip's peak file and drawing it in the clip editor.
vornakit_bench(peak_file_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/peak_file_bench.cpp
  LIBS vornakit_matrix Qt6::Widgets)
