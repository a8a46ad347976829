#pragma once
// Field lists of JSON records: a plain struct names its fields once, in declaration order, and
// engine::Json (Json.h) writes and reads it. Record headers include only this light header.
//
//   struct Item { int id = 0; std::string name; int health = 0; };
//   CATS_JSON_FIELDS(Item, id, name, health)
//
//   struct HeroInfo { int level = 1; std::vector<int> slot = {0, 0, 0}; };
//   CATS_JSON_FIELDS(HeroInfo, level, CATS_FIXED(slot, 3))
//
// - Put CATS_JSON_FIELDS after the struct, in the struct's own namespace (it defines two functions
//   found by argument-dependent lookup). The type must be default-constructible: its default member
//   initialisers (or default constructor) give the values kept for missing or bad keys. A type name
//   with template commas is not supported; use an alias.
// - The listed order is the key order of the written JSON. Up to 48 fields per record.
// - Field types: int, std::int64_t, bool, float, std::string, another record, and std::vector of
//   any of these.
// - CATS_FIXED(field, length) marks a std::vector field that readers index by position: reading
//   always gives exactly `length` entries, padding with the element's default (a default-constructed
//   record for lists of records) or cutting the extra ones. Other lists keep the length they are read
//   with.
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

template <class Record>
struct JsonTag {};

// One listed field: its key, the member, and the length fixed by CATS_FIXED (kAnyLength otherwise).
template <class Record, class Member>
struct JsonField {
  static constexpr int kAnyLength = -1;
  const char* name;
  Member Record::*member;
  int fixedLength;
};

template <class T>
struct IsJsonVector : std::false_type {};
template <class T, class A>
struct IsJsonVector<std::vector<T, A>> : std::true_type {};

template <class Record, class Member>
constexpr JsonField<Record, Member> MakeJsonField(const char* name, Member Record::*member) {
  return {name, member, JsonField<Record, Member>::kAnyLength};
}

template <class Record, class Member>
constexpr JsonField<Record, Member> MakeJsonFixedField(const char* name, Member Record::*member, int length) {
  static_assert(IsJsonVector<Member>::value, "CATS_FIXED marks std::vector fields only");
  return {name, member, length};
}

// A type with a field list.
template <class T>
concept JsonRecord = requires {
  CatsJsonFieldList(JsonTag<T>{});
  CatsJsonRecordName(JsonTag<T>{});
};

}  // namespace engine

#define CATS_FIXED(field, length) (field, length)

#define CATS_JSON_FIELDS(Type, ...)                                                     \
  constexpr const char* CatsJsonRecordName(::engine::JsonTag<Type>) { return #Type; } \
  constexpr auto CatsJsonFieldList(::engine::JsonTag<Type>) {                          \
    return ::std::make_tuple(CATS_JSON_FOR_EACH_(CATS_JSON_FIELD_, Type, __VA_ARGS__)); \
  }

// Machinery below: a field is either a plain name or the parenthesised pair CATS_FIXED makes;
// CATS_JSON_IS_PAREN_ tells them apart so each becomes the matching MakeJson...Field call.
#define CATS_JSON_CAT_(a, b) CATS_JSON_CAT_I_(a, b)
#define CATS_JSON_CAT_I_(a, b) a##b
#define CATS_JSON_PROBE_(...) ~, 1
#define CATS_JSON_SECOND_(a, b, ...) b
#define CATS_JSON_SECOND_I_(...) CATS_JSON_SECOND_(__VA_ARGS__)
#define CATS_JSON_IS_PAREN_(x) CATS_JSON_SECOND_I_(CATS_JSON_PROBE_ x, 0, ~)
#define CATS_JSON_UNPAREN_(...) __VA_ARGS__
#define CATS_JSON_FIELD_(T, x) CATS_JSON_CAT_(CATS_JSON_FIELD_KIND_, CATS_JSON_IS_PAREN_(x))(T, x)
#define CATS_JSON_FIELD_KIND_0(T, name) ::engine::MakeJsonField(#name, &T::name)
#define CATS_JSON_FIELD_KIND_1(T, pair) CATS_JSON_FIXED_I_(T, CATS_JSON_UNPAREN_ pair)
#define CATS_JSON_FIXED_I_(T, ...) CATS_JSON_FIXED_II_(T, __VA_ARGS__)
#define CATS_JSON_FIXED_II_(T, name, length) ::engine::MakeJsonFixedField(#name, &T::name, length)

#define CATS_JSON_NARGS_(...) CATS_JSON_NARGS_I_(__VA_ARGS__, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define CATS_JSON_NARGS_I_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, N, ...) N
#define CATS_JSON_FOR_EACH_(M, T, ...) \
  CATS_JSON_CAT_(CATS_JSON_EACH_, CATS_JSON_NARGS_(__VA_ARGS__))(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_1(M, T, x) M(T, x)
#define CATS_JSON_EACH_2(M, T, x, ...) M(T, x), CATS_JSON_EACH_1(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_3(M, T, x, ...) M(T, x), CATS_JSON_EACH_2(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_4(M, T, x, ...) M(T, x), CATS_JSON_EACH_3(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_5(M, T, x, ...) M(T, x), CATS_JSON_EACH_4(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_6(M, T, x, ...) M(T, x), CATS_JSON_EACH_5(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_7(M, T, x, ...) M(T, x), CATS_JSON_EACH_6(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_8(M, T, x, ...) M(T, x), CATS_JSON_EACH_7(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_9(M, T, x, ...) M(T, x), CATS_JSON_EACH_8(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_10(M, T, x, ...) M(T, x), CATS_JSON_EACH_9(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_11(M, T, x, ...) M(T, x), CATS_JSON_EACH_10(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_12(M, T, x, ...) M(T, x), CATS_JSON_EACH_11(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_13(M, T, x, ...) M(T, x), CATS_JSON_EACH_12(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_14(M, T, x, ...) M(T, x), CATS_JSON_EACH_13(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_15(M, T, x, ...) M(T, x), CATS_JSON_EACH_14(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_16(M, T, x, ...) M(T, x), CATS_JSON_EACH_15(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_17(M, T, x, ...) M(T, x), CATS_JSON_EACH_16(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_18(M, T, x, ...) M(T, x), CATS_JSON_EACH_17(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_19(M, T, x, ...) M(T, x), CATS_JSON_EACH_18(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_20(M, T, x, ...) M(T, x), CATS_JSON_EACH_19(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_21(M, T, x, ...) M(T, x), CATS_JSON_EACH_20(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_22(M, T, x, ...) M(T, x), CATS_JSON_EACH_21(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_23(M, T, x, ...) M(T, x), CATS_JSON_EACH_22(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_24(M, T, x, ...) M(T, x), CATS_JSON_EACH_23(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_25(M, T, x, ...) M(T, x), CATS_JSON_EACH_24(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_26(M, T, x, ...) M(T, x), CATS_JSON_EACH_25(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_27(M, T, x, ...) M(T, x), CATS_JSON_EACH_26(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_28(M, T, x, ...) M(T, x), CATS_JSON_EACH_27(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_29(M, T, x, ...) M(T, x), CATS_JSON_EACH_28(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_30(M, T, x, ...) M(T, x), CATS_JSON_EACH_29(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_31(M, T, x, ...) M(T, x), CATS_JSON_EACH_30(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_32(M, T, x, ...) M(T, x), CATS_JSON_EACH_31(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_33(M, T, x, ...) M(T, x), CATS_JSON_EACH_32(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_34(M, T, x, ...) M(T, x), CATS_JSON_EACH_33(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_35(M, T, x, ...) M(T, x), CATS_JSON_EACH_34(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_36(M, T, x, ...) M(T, x), CATS_JSON_EACH_35(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_37(M, T, x, ...) M(T, x), CATS_JSON_EACH_36(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_38(M, T, x, ...) M(T, x), CATS_JSON_EACH_37(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_39(M, T, x, ...) M(T, x), CATS_JSON_EACH_38(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_40(M, T, x, ...) M(T, x), CATS_JSON_EACH_39(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_41(M, T, x, ...) M(T, x), CATS_JSON_EACH_40(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_42(M, T, x, ...) M(T, x), CATS_JSON_EACH_41(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_43(M, T, x, ...) M(T, x), CATS_JSON_EACH_42(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_44(M, T, x, ...) M(T, x), CATS_JSON_EACH_43(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_45(M, T, x, ...) M(T, x), CATS_JSON_EACH_44(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_46(M, T, x, ...) M(T, x), CATS_JSON_EACH_45(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_47(M, T, x, ...) M(T, x), CATS_JSON_EACH_46(M, T, __VA_ARGS__)
#define CATS_JSON_EACH_48(M, T, x, ...) M(T, x), CATS_JSON_EACH_47(M, T, __VA_ARGS__)
