/// The basic types of the host framework, and the export mark.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#ifdef UNDERSPAN_BUILDING
#define UNDERSPAN_API __declspec(dllexport)
#else
#define UNDERSPAN_API __declspec(dllimport)
#endif

#else

#define UNDERSPAN_API __attribute__((visibility("default")))

/// Any non-zero value is true.
using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = long;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCSTR = const char*;
using LPCTSTR = const char*;
/// 0x00BBGGRR.
using COLORREF = DWORD;
using HWND = struct HWND__*;
using HFONT = struct HFONT__*;
using HICON = struct HICON__*;
using HINSTANCE = struct HINSTANCE__*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#endif
