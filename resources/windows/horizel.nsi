; The Windows installer: horizel-<version>-setup.exe, made by scripts/package --windows.
;
;   makensis -DVERSION=1.0 -DSTAGE=<folder> -DOUTFILE=<setup.exe> [-DICON=<horizel.ico>] horizel.nsi
;
; STAGE holds what is installed: the program folder's files named below, COPYING,
; README.txt and the locale folder. It installs for the current user alone, into
; %LOCALAPPDATA%\Programs\Horizel, so it asks for no administrator rights and writes
; nothing outside that user's profile. /S installs and uninstalls silently.

!ifndef VERSION | STAGE | OUTFILE
  !error "Give VERSION, STAGE and OUTFILE with -D (scripts/package --windows does)"
!endif

Unicode true
; The program is 64-bit only; so is its installer, which also lets it run under a
; 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Horizel"

Name "Horizel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Horizel"
; Installing again goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Horizel ${VERSION}"

; Windows wants four numbers; 1.0 becomes 1.0.0.0.
!searchparse /noerrors "${VERSION}.0.0.0." "" VI_1 "." VI_2 "." VI_3 "." VI_4 "."
VIProductVersion "${VI_1}.${VI_2}.${VI_3}.${VI_4}"
VIAddVersionKey "ProductName" "Horizel"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Horizel developers"
VIAddVersionKey "FileDescription" "Horizel ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

!include "MUI2.nsh"
!include "LogicLib.nsh"

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "$(HzWelcome)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\horizel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(HzStart)"

; What the uninstaller's last page says: which of the user's files it kept, and where.
Var KeptFiles
Var UninstalledText

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$UninstalledText"
!insertmacro MUI_UNPAGE_FINISH

; The program's languages, in NSIS's own translations (Debian's nsis ships them).
; Setup speaks the one of Windows' display language, English where it is none of
; these; the uninstaller speaks the one Setup spoke, which Setup leaves in the
; uninstall key.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Arabic"
!include "horizel-languages.nsh"

; Every file the installer puts into $INSTDIR besides uninstall.exe and the folders
; below. The uninstaller removes these and nothing else, so that what the program
; writes beside itself (settings.hzl, color1.# to color3.#, font.#) outlives it.
; scripts/package reads this list too, one name a line, to know what to ship.
!macro HorizelFiles _action
  !insertmacro ${_action} horizel.exe
  !insertmacro ${_action} horizel-zones.exe
  !insertmacro ${_action} about.hzl
  !insertmacro ${_action} help0.hzl
  !insertmacro ${_action} help1.hzl
  !insertmacro ${_action} help2.hzl
  !insertmacro ${_action} help3.hzl
  !insertmacro ${_action} help4.hzl
  !insertmacro ${_action} help5.hzl
  !insertmacro ${_action} help6.hzl
  !insertmacro ${_action} help7.hzl
  !insertmacro ${_action} COPYING
  !insertmacro ${_action} README.txt
!macroend
; The folders the program carries and nothing else writes into: the tz database,
; the translations, and the help texts of each language. The uninstaller removes
; them whole. scripts/package reads this list too.
!macro HorizelFolders _action
  !insertmacro ${_action} zoneinfo
  !insertmacro ${_action} translations
  !insertmacro ${_action} ar
  !insertmacro ${_action} de
  !insertmacro ${_action} es
  !insertmacro ${_action} fr
  !insertmacro ${_action} it
  !insertmacro ${_action} ja
  !insertmacro ${_action} ko
  !insertmacro ${_action} pt_BR
  !insertmacro ${_action} ru
  !insertmacro ${_action} zh_CN
!macroend
!macro InstallFolder _name
  File /r "${STAGE}\${_name}"
!macroend
!macro RemoveFolder _name
  RMDir /r "$INSTDIR\${_name}"
!macroend
!macro InstallFile _name
  File "${STAGE}\${_name}"
!macroend
!macro RemoveFile _name
  Delete "$INSTDIR\${_name}"
!macroend

; Windows lets no one open a running program's executable for writing; that tells
; whether Horizel runs from $INSTDIR without knowing how it names its lock. Until it
; is closed, the user may retry or give up; a silent run gives up at once and ends
; with exit code 2, having changed nothing.
!macro CloseHorizelFirst
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\horizel.exe"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\horizel.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(HzRunning)" /SD IDCANCEL IDRETRY horizel_retry
    DetailPrint "$(HzStillRunning)"
    Abort
    horizel_retry:
  ${Loop}
!macroend

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "Installer Language"
  ${If} $0 != ""
    StrCpy $LANGUAGE $0
  ${EndIf}
FunctionEnd

; One line of the uninstaller's last page for a file of the user's that is left.
!macro KeepIfThere _path
  ${If} ${FileExists} "${_path}"
    StrCpy $KeptFiles "$KeptFiles$\r$\n${_path}"
  ${EndIf}
!macroend

Section "Horizel" SecHorizel
  !insertmacro CloseHorizelFirst
  SetOutPath "$INSTDIR"
  !insertmacro HorizelFiles InstallFile
  File /r "${STAGE}\locale"
  !insertmacro HorizelFolders InstallFolder
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Horizel.lnk" "$INSTDIR\horizel.exe" "" "$INSTDIR\horizel.exe" 0 \
    SW_SHOWNORMAL "" "A world clock"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Horizel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Horizel developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\horizel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Installer Language" $LANGUAGE
  ; In KiB, as Windows' list of programs shows it.
  SectionGetSize ${SecHorizel} $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !insertmacro CloseHorizelFirst
  !insertmacro HorizelFiles RemoveFile
  ; Only the catalogues it installed, one per language; a folder goes when empty.
  FindFirst $0 $1 "$INSTDIR\locale\*"
  ${DoWhile} $1 != ""
    ${If} $1 != "."
    ${AndIf} $1 != ".."
      Delete "$INSTDIR\locale\$1\LC_MESSAGES\geonames.mo"
      RMDir "$INSTDIR\locale\$1\LC_MESSAGES"
      RMDir "$INSTDIR\locale\$1"
    ${EndIf}
    FindNext $0 $1
  ${Loop}
  FindClose $0
  RMDir "$INSTDIR\locale"
  !insertmacro HorizelFolders RemoveFolder
  Delete "$INSTDIR\uninstall.exe"
  ; Not /r: the folder goes only when nothing of the user's is left in it.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Horizel.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; What the program wrote: beside itself, or in %APPDATA%\Horizel where it could
  ; not write there.
  StrCpy $KeptFiles ""
  !insertmacro KeepIfThere "$INSTDIR\settings.hzl"
  !insertmacro KeepIfThere "$INSTDIR\color1.#"
  !insertmacro KeepIfThere "$INSTDIR\color2.#"
  !insertmacro KeepIfThere "$INSTDIR\color3.#"
  !insertmacro KeepIfThere "$INSTDIR\font.#"
  !insertmacro KeepIfThere "$APPDATA\Horizel\"
  ${If} $KeptFiles == ""
    StrCpy $UninstalledText "$(HzNothingKept)"
  ${Else}
    StrCpy $UninstalledText "$(HzKept)$KeptFiles"
  ${EndIf}
  DetailPrint "$UninstalledText"
SectionEnd
