/*
 * Defines libcurl functions under their own names, so that a caller that resolves them here lands
 * in these first, and hands each call to the next definition in load order unless fake_curl asks
 * for a fault. A test sets the faults before the calls and reads the counters afterwards.
 */
#include "platform/fake_curl.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

extern "C" {

__attribute__((visibility("default"))) FakeCurl fake_curl;
}

namespace {

// The real library's function of that name.
template <typename Function>
Function* real(Function*, const char* name)
{
    // The static is one per function type, not per name, so each function passed on needs a
    // signature of its own.
    static Function* const function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    return function;
}

} // namespace

extern "C" {

CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...)
{
    if (option == fake_curl.faults.refusedOption) {
        ++fake_curl.faultsShown;
        return CURLE_UNKNOWN_OPTION;
    }
    const auto pass = [&](auto value) {
        return real(&curl_easy_setopt, "curl_easy_setopt")(easy, option, value);
    };
    va_list arguments;
    va_start(arguments, option);
    CURLcode result = CURLE_OK;
    // libcurl numbers options by argument type, and va_arg must read the type that was passed:
    // CURLOPT_WRITEFUNCTION, 20011, is neither below 10000 nor within 30000 to 39999, so it is
    // read as a pointer.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = pass(va_arg(arguments, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        result = pass(va_arg(arguments, curl_off_t));
    else
        result = pass(va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

CURLM* curl_multi_init()
{
    if (!fake_curl.faults.hasNoMulti)
        return real(&curl_multi_init, "curl_multi_init")();
    ++fake_curl.faultsShown;
    return nullptr;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running)
{
    if (!multi)
        ++fake_curl.callsWithoutMulti;
    return real(&curl_multi_perform, "curl_multi_perform")(multi, running);
}

curl_version_info_data* curl_version_info(CURLversion stamp)
{
    // The changes go into a copy, as the real data is libcurl's own.
    static curl_version_info_data info;
    info = *real(&curl_version_info, "curl_version_info")(stamp);
    const FakeCurl::Faults& faults = fake_curl.faults;
    if (faults.olderVersion != 0 || faults.looksUpInLine) {
        info.version = "fake";
        ++fake_curl.faultsShown;
    }
    if (faults.olderVersion != 0)
        info.version_num = faults.olderVersion;
    if (faults.looksUpInLine)
        info.features &= ~CURL_VERSION_ASYNCHDNS;
    return &info;
}

} // extern "C"
