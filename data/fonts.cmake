# The embedded fonts, copied from the Debian font packages (scripts/setup) into
# the application folder. The app registers them under the family names that
# the screens use ("arabicFont", "gulim", "Roboto").
set(DORV_FONT_SOURCES
  /usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf
  /usr/share/fonts/truetype/nanum/NanumGothic.ttf
  /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
  /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf)
set(DORV_FONT_OUTPUTS)
foreach(src IN LISTS DORV_FONT_SOURCES)
  get_filename_component(name ${src} NAME)
  set(out ${DORV_APP_DIR}/fonts/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DORV_APP_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
    DEPENDS ${src}
    VERBATIM)
  list(APPEND DORV_FONT_OUTPUTS ${out})
endforeach()
add_custom_target(dorv_fonts DEPENDS ${DORV_FONT_OUTPUTS})
