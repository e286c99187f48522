#pragma once
#include <string>
#include <string_view>

#include "core/ProgramIdentity.h"

// What the About window and the help links show and hand to the shell.
namespace about {
inline constexpr wchar_t kAuthorMail[] = FV_WIDE_TEXT(FV_AUTHOR_MAIL);
inline constexpr wchar_t kSecondMail[] = FV_WIDE_TEXT(FV_HELP_MAIL);
inline constexpr wchar_t kWebSite[] = FV_WIDE_TEXT(FV_WEB_SITE);
inline constexpr wchar_t kHomePage[] = FV_WIDE_TEXT(FV_HOME_PAGE);
inline constexpr wchar_t kMailSubject[] = FV_WIDE_TEXT(FV_FULL_PRODUCT_NAME);
inline constexpr wchar_t kCopyright[] = FV_WIDE_TEXT(FV_COPYRIGHT);
inline constexpr wchar_t kLegalNotice[] =
    L"Программа распространяется бесплатно и предоставляется «как есть», без каких-либо гарантий. "
    L"Её можно свободно копировать и передавать другим, не изменяя и не требуя за это платы. "
    L"Автор не отвечает за убытки, связанные с её использованием.";
inline constexpr wchar_t kLicenseFileName[] = L"License.rtf";
}  // namespace about

// "2.4.0 сборка 132": the third number is always 0; no leading zeros.
std::wstring VersionText(int major, int minor, int revision);
// The version text of this build, from the same numbers as the version resource.
std::wstring ProgramVersionText();

// The new-message address: the subject goes to the shell as it is, spaces included.
std::wstring MailToAuthorText();

// The licence document in `folder`, with exactly one backslash between the two.
std::wstring LicenseDocumentPath(std::wstring_view folder);
