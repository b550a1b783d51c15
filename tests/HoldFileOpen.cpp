// Holds a file open for writing from a process of its own, so that a test can see what another
// program's open file does to ours: Windows checks the sharing of every open of a file against
// every other, and a Linux lock taken beside Wine is no Windows share mode.
//
//   HoldFileOpen PATH none|read|readwrite
//
// Opens the existing file for writing, sharing it as named, writes "held" or "failed CODE" and a
// line end to its standard output, and keeps the file open until its standard input ends.

#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    DWORD share = 0;
    if (std::wcscmp(argv[2], L"read") == 0)
        share = FILE_SHARE_READ;
    else if (std::wcscmp(argv[2], L"readwrite") == 0)
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    else if (std::wcscmp(argv[2], L"none") != 0)
        return 2;
    const HANDLE file =
        ::CreateFileW(argv[1], GENERIC_WRITE, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        std::printf("failed %lu\n", ::GetLastError());
    else
        std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    return 0;
}
