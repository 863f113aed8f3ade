# Reading and writing a large matrix document against the bare parse and dump of the same text.
vornakit_bench(model_document_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_document_bench.cpp
  LIBS vornakit_model simdjson::simdjson)
