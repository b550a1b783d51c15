/*
 * Starts the HoldFileOpen helper as a child process joined by two pipes, waits for its one-line
 * answer, and keeps it holding the file while the object lives. Closing our end of the child's
 * input is the release signal: the child sees end of input, closes the file and exits, and Release
 * waits for that. A failure while starting throws after letting go of whatever was already made.
 */
#pragma once

#ifdef _WIN32

#include <windows.h>

#include <stdexcept>
#include <string>

#include "logreading/files/NativePath.h"

namespace tovrin::test {

// A file that another process holds open for writing while the object lives (HoldFileOpen, beside
// the test programs), with the sharing it grants others: none, reading, or reading and writing.
class HeldOpenFile {
public:
    enum class Sharing { None, Read, ReadWrite };

    HeldOpenFile(const std::string& path, Sharing sharing)
    {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        // input_ is our write end of the child's input and output_ our read end of its output;
        // only the child's ends stay inheritable, since a child that also held the write end of
        // its own input would never see that input end.
        if (!::CreatePipe(&childInput, &input_, &inherited, 0))
            throw std::runtime_error("cannot make a pipe to HoldFileOpen");
        if (!::CreatePipe(&output_, &childOutput, &inherited, 0)) {
            ::CloseHandle(childInput);
            Release();
            throw std::runtime_error("cannot make a pipe from HoldFileOpen");
        }
        ::SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        // CreateProcessW may write into its command line, hence a mutable wstring; the helper path
        // and file path are quoted so that spaces do not split them.
        std::wstring command = L"\"" + Helper() + L"\" \"" + NativePath(path).native() + L"\" " + SharingWord(sharing);
        const bool started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                              &startup, &process_);
        ::CloseHandle(childInput);
        ::CloseHandle(childOutput);
        // The child's pipe ends were closed in the parent, so if the child dies, ReadLine sees the
        // pipe end instead of blocking.
        if (!started) {
            Release();
            throw std::runtime_error("cannot start HoldFileOpen");
        }
        // Any answer but "held", including the empty line of a child that exited without writing,
        // releases the child and throws with that answer.
        if (const std::string answer = ReadLine(); answer != "held") {
            Release();
            throw std::runtime_error("HoldFileOpen could not open " + path + ": " + answer);
        }
    }
    HeldOpenFile(const HeldOpenFile&) = delete;
    HeldOpenFile& operator=(const HeldOpenFile&) = delete;

    ~HeldOpenFile() { Release(); }

private:
    // Lets the holder go: its input ends, it closes the file and ends.
    void Release()
    {
        // Closing input_ first lets the child finish; each handle is nulled, so a second call does
        // nothing with it.
        for (HANDLE* handle : {&input_, &output_}) {
            if (*handle != nullptr)
                ::CloseHandle(*handle);
            *handle = nullptr;
        }
        // Waits at most 30 seconds, then closes the process handles whether or not the child has
        // exited.
        if (process_.hProcess != nullptr) {
            ::WaitForSingleObject(process_.hProcess, 30'000);
            ::CloseHandle(process_.hProcess);
            ::CloseHandle(process_.hThread);
            process_ = {};
        }
    }

    static std::wstring Helper()
    {
        std::wstring program(MAX_PATH, L'\0');
        // Cuts the buffer to the length GetModuleFileNameW reports; with no separator, npos + 1
        // wraps to 0 and only the bare helper name is left.
        program.resize(::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
        return program.substr(0, program.find_last_of(L"\\/") + 1) + L"HoldFileOpen.exe";
    }

    static const wchar_t* SharingWord(Sharing sharing)
    {
        switch (sharing) {
        case Sharing::None: return L"none";
        case Sharing::Read: return L"read";
        case Sharing::ReadWrite: return L"readwrite";
        }
        return L"";
    }

    std::string ReadLine()
    {
        std::string line;
        char c;
        DWORD got = 0;
        // Reads one byte at a time so nothing past the line end is used; a failed read or end of
        // pipe also ends the line.
        while (::ReadFile(output_, &c, 1, &got, nullptr) && got == 1 && c != '\n')
            line += c;
        if (line.ends_with('\r'))  // the holder's standard output is text: CR LF
            line.pop_back();
        return line;
    }

    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
    PROCESS_INFORMATION process_{};
};

}  // namespace tovrin::test

#endif
