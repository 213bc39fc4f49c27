/* What every part of the interface needs. Hosts include quarven_client.h. */
#ifndef QUARVEN_CLIENT_BASE_H
#define QUARVEN_CLIENT_BASE_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN64
#error "quarven_client.dll is a 32-bit library"
#endif

/* Off Windows, where the parsers and codecs are built for fuzzing, there is no interface to pin. */
#ifdef _WIN32
#define QUARVEN_CALL __stdcall
#define QUARVEN_PIN(name, condition) typedef char quarven_pin_##name[(condition) ? 1 : -1]
#else
#define QUARVEN_CALL
#define QUARVEN_PIN(name, condition) typedef char quarven_pin_##name
#endif

/* A compiler that lays a record out differently stops at these. */
#define QUARVEN_SIZE(record, size) QUARVEN_PIN(record, sizeof(record) == (size))
#define QUARVEN_OFFSET(record, field, offset) \
    QUARVEN_PIN(record##_##field, offsetof(record, field) == (offset))

#ifdef __cplusplus
#define QUARVEN_API extern "C"
#else
#define QUARVEN_API extern
#endif

#endif
