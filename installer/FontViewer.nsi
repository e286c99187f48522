; The installer of one target. scripts/release.sh passes:
;   FV_VERSION    2.4.0.132
;   FV_ARCH       i686 or x86_64
;   FV_SOURCE     the folder of the zip: the program, License.rtf, Data/icons/...
;   FV_RESOURCES  the program's resources folder (for the icon)
;   FV_OUTFILE    the installer to write
;   FV_SIGN       (only for a signed release) scripts/sign.sh, which signs a program in place
;   FV_IDENTITY   ProgramIdentity.nsh of a build folder: the program's names (FV_PRODUCT_NAME and the
;                 others of src/core/ProgramIdentity.h) as !defines
; Read as UTF-8 (makensis -INPUTCHARSET UTF8).

!if "${FV_ARCH}" == "x86_64"
  ; A 64-bit installer sees the 64-bit Program Files and the 64-bit registry without redirection.
  Target amd64-unicode
  !define MULTIUSER_USE_PROGRAMFILES64
!else
  Target x86-unicode
!endif

; The names as the program's version resource gives them. FV_SETTINGS_KEY is the program's own key,
; which the uninstaller leaves unless the user asks.
!include "${FV_IDENTITY}"
!define FV_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${FV_FULL_PRODUCT_NAME}"
!define FV_SHORTCUT "$SMPROGRAMS\${FV_PRODUCT_NAME}.lnk"

Name "${FV_PRODUCT_NAME}"
OutFile "${FV_OUTFILE}"
SetCompressor /SOLID lzma

!ifdef FV_SIGN
  ; The uninstaller is signed before it goes into the installer, and the installer once written.
  !uninstfinalize 'bash "${FV_SIGN}" "%1" Uninstall.exe' = 0
  !finalize 'bash "${FV_SIGN}" "%1"' = 0
!endif

ManifestDPIAware true

VIProductVersion "${FV_VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${FV_PRODUCT_NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${FV_COMPANY_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка ${FV_PRODUCT_NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${FV_VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${FV_VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${FV_COPYRIGHT}"

; Per machine or per user: an administrator chooses on the first page (or with /AllUsers or
; /CurrentUser on the command line); anyone else installs for themselves.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${FV_PRODUCT_NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${FV_UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; A second run, or the uninstaller, finds the mode of the installation that is there.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${FV_UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${FV_RESOURCES}/FontViewer.ico"
!define MUI_UNICON "${FV_RESOURCES}/FontViewer.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${FV_ORIGINAL_FILE_NAME}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${FV_SOURCE}/License.rtf"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  ; MultiUser puts in the folder of the mode; a folder given with /D wins over it.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Section "${FV_PRODUCT_NAME}"
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${FV_SOURCE}/${FV_ORIGINAL_FILE_NAME}"
  File "${FV_SOURCE}/License.rtf"
  SetOutPath "$INSTDIR\Data\icons\menu"
  File "${FV_SOURCE}/Data/icons/menu/*.ico"
  SetOutPath "$INSTDIR\Data\icons\toolbar"
  File "${FV_SOURCE}/Data/icons/toolbar/*.ico"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The shortcut starts the program in its own folder.
  SetOutPath "$INSTDIR"
  CreateShortCut "${FV_SHORTCUT}" "$INSTDIR\${FV_ORIGINAL_FILE_NAME}"

  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "DisplayName" "${FV_PRODUCT_NAME}"
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "DisplayVersion" "${FV_VERSION}"
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "Publisher" "${FV_COMPANY_NAME}"
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "URLInfoAbout" "${FV_HOME_PAGE}"
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${FV_ORIGINAL_FILE_NAME}"
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${FV_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${FV_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${FV_UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${FV_UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "un.Программа ${FV_PRODUCT_NAME}"
  SectionIn RO
  Delete "${FV_SHORTCUT}"
  Delete "$INSTDIR\${FV_ORIGINAL_FILE_NAME}"
  Delete "$INSTDIR\License.rtf"
  Delete "$INSTDIR\Data\icons\menu\*.ico"
  Delete "$INSTDIR\Data\icons\toolbar\*.ico"
  Delete "$INSTDIR\Uninstall.exe"
  ; Without /r: a file the user put into these folders keeps them, and itself, in place.
  RMDir "$INSTDIR\Data\icons\menu"
  RMDir "$INSTDIR\Data\icons\toolbar"
  RMDir "$INSTDIR\Data\icons"
  RMDir "$INSTDIR\Data"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${FV_UNINSTALL_KEY}"
SectionEnd

; Unticked unless the user ticks it or asks with /RemovePreferences, so a silent uninstall keeps the
; settings too.
Section /o "un.Мои настройки (в реестре)" SecPreferences
  DeleteRegKey HKCU "${FV_SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${FV_COMPANY_KEY}"
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ${un.GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/RemovePreferences" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecPreferences} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
