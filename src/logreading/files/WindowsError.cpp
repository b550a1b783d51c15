/*
 * Wraps Windows error numbers in std::error_code through one custom category. Its message asks the
 * system for the code's text, converts it from UTF-16 and trims the trailing line break, spaces
 * and a final period. Its default_error_condition sends file, path, access, privilege, memory and
 * name-length codes to portable std::errc conditions and leaves every other code in this category.
 * WindowsError and LastWindowsError both build codes on the single static instance.
 */
#include "logreading/files/WindowsError.h"

#include <windows.h>

#include "logreading/text/Wtf8.h"

namespace tovrin {

namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override
    {
        wchar_t* text = nullptr;
        // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address
        // through the pointer, hence the cast of &text; LocalFree releases it below.
        const DWORD length = ::FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        // Zero means the system has no text for the code. The cast prints a negative int as its
        // unsigned value, so -1 gives "Windows error 4294967295".
        if (length == 0)
            return "Windows error " + std::to_string(static_cast<DWORD>(code));
        std::string message = Utf16ToWtf8(std::u16string(text, text + length));
        ::LocalFree(text);
        // "Access is denied.\r\n": the callers end their sentences themselves, as with POSIX's words.
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
            message.pop_back();
        // Only one period is removed, and only after the white space is gone.
        if (message.ends_with('.'))
            message.pop_back();
        return message;
    }

    std::error_condition default_error_condition(int code) const noexcept override
    {
        switch (static_cast<DWORD>(code)) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return std::errc::no_such_file_or_directory;
        case ERROR_DIRECTORY:
            return std::errc::not_a_directory;
        case ERROR_ACCESS_DENIED:
        case ERROR_NETWORK_ACCESS_DENIED:
            return std::errc::permission_denied;
        case ERROR_PRIVILEGE_NOT_HELD:
            return std::errc::operation_not_permitted;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return std::errc::not_enough_memory;
        case ERROR_FILENAME_EXCED_RANGE:
            return std::errc::filename_too_long;
        default:
            // Unmapped codes stay conditions of this category, so they compare equal only to the
            // same Windows code.
            return {code, *this};
        }
    }
};

}  // namespace

const std::error_category& WindowsCategory() noexcept
{
    // Categories compare by address, so every code must share this one instance.
    static const Category category;
    return category;
}

std::error_code WindowsError(unsigned long code) noexcept
{
    return {static_cast<int>(code), WindowsCategory()};
}

std::error_code LastWindowsError() noexcept
{
    return WindowsError(::GetLastError());
}

}  // namespace tovrin
