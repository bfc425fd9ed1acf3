# The game as a library with the engine/ headers, found with find_package(Kalira); and the command.
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Kalira)
set_target_properties(kalira_game PROPERTIES EXPORT_NAME game)
set_target_properties(kalira_engine PROPERTIES EXPORT_NAME engine)

install(TARGETS kalira_game kalira_engine EXPORT Kalira)
install(DIRECTORY engine DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kalira)
install(FILES data/game.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kalira/data)
install(EXPORT Kalira NAMESPACE Kalira:: FILE KaliraConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(KaliraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KaliraConfigVersion.cmake DESTINATION ${package_folder})

if(KALIRA_STAND_IN)
  install(TARGETS kalira)
  install(DIRECTORY headless/content/ DESTINATION ${installed_content})
endif()
