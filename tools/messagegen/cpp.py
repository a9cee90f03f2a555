"""Writes the C++ files of an interface. They hold declarations and tables; the logic is shared."""

import json
from collections.abc import Iterable, Iterator

from .description import Api, Field, Method, Service, Struct, messages_of

CPP_TYPES = {"bool": "bool", "i32": "int32_t", "i64": "int64_t", "string": "std::string"}
ZEROS = {"bool": " = false", "i32": " = 0", "i64": " = 0"}
FIELD_KINDS = {"bool": "Bool", "i32": "I32", "i64": "I64", "string": "String", "struct": "Record"}


def lines(parts: Iterable[str]) -> str:
    return "".join(f"{part}\n" for part in parts)


def literal(value: int | str) -> str:
    return json.dumps(value, ensure_ascii=False)


def member(field: Field) -> str:
    element = field.record or CPP_TYPES[field.kind]
    if field.is_list:
        return f"std::vector<{element}> {field.name};"
    return f"{element} {field.name}{ZEROS.get(field.kind, '')};"


def special_members(name: str) -> list[tuple[str, str]]:
    """Result and signature of each. Defined out of line, they are compiled once, not by each user."""
    return [
        ("", f"{name}()"),
        ("", f"{name}(const {name}&)"),
        ("", f"{name}({name}&&) noexcept"),
        (f"{name}& ", f"operator=(const {name}&)"),
        (f"{name}& ", f"operator=({name}&&) noexcept"),
    ]


def type_name(struct: Struct | None) -> str:
    return struct.name if struct else "messages::None"


class Generator:
    def __init__(self, api: Api, folder: str):
        self.api = api
        self.folder = folder
        self.method_of = {s.name: m for m in api.methods for s in messages_of([m])}
        # Requests stay aggregates, so that a call can name their fields in place.
        self.requests = {method.request.name for method in api.methods if method.request}
        self.listed = {f.record for struct in api.structs for f in struct.fields if f.is_list}

    def files(self) -> Iterator[tuple[str, str]]:
        """Name and text of each file. cmake/Messages.cmake lists the same names."""
        yield "Fwd.h", self.header([], lines(f"struct {s.name};" for s in self.api.structs))
        yield from self.types("Records", self.api.records, ["messages/Message.h", self.own("Fwd.h")])
        for service in self.api.services:
            structs = messages_of(service.methods)
            yield from self.types(self.stem(service), structs, [self.own("Records.h")])
        yield "Catalogue.h", self.catalogue()
        yield "Calls.inc", self.banner() + lines(map(self.call_declarations, self.calls()))
        yield "CallBodies.inc", self.banner() + lines(map(self.call_bodies, self.calls()))
        if self.api.constants:
            yield from self.constants()

    # Files

    def banner(self) -> str:
        return f"// Generated from {self.api.file_name}. Do not edit.\n\n"

    def own(self, name: str) -> str:
        return f"{self.folder}/{name}"

    @staticmethod
    def stem(service: Service) -> str:
        return f"{service.name}Messages"

    def code(self, includes: list[str], body: str) -> str:
        if namespace := self.api.namespace:
            body = f"namespace {namespace} {{\n\n{body}\n}}  // namespace {namespace}\n"
        quoted = (name if name.startswith("<") else f'"{name}"' for name in includes)
        return lines(f"#include {name}" for name in quoted) + "\n" + body

    def header(self, includes: list[str], body: str) -> str:
        return self.banner() + "#pragma once\n\n" + self.code(includes, body)

    def source(self, includes: list[str], body: str) -> str:
        return self.banner() + self.code(includes, body)

    # Message types

    def types(self, stem: str, structs: list[Struct], includes: list[str]):
        yield f"{stem}.h", self.header(includes, lines(map(self.declaration, structs)))
        includes = [self.own(f"{stem}.h"), "<utility>", "messages/Codec.h"]
        body = lines(self.table(struct) + self.definitions(struct) for struct in structs)
        yield f"{stem}.cpp", self.source(includes, body)

    def declaration(self, struct: Struct) -> str:
        name = struct.name
        out = [f"// {struct.doc}"] if struct.doc else []
        out += [f"struct {name} {{"]
        out += [f"  {member(field)}" for field in struct.fields]
        out += ["", "  struct IsSet {"]
        out += [f"    bool {field.name} = false;" for field in struct.fields]
        out += ["  } is_set;", ""]
        if method := self.method_of.get(name):
            out += [f'  static constexpr std::string_view kMethod = "{method.wire_name}";']
        out += ["  static const messages::RecordType kType;"]
        if name not in self.requests:
            out += [f"  {result}{signature};" for result, signature in special_members(name)]
            out += [f"  virtual ~{name}();"]
        return lines(out + [
            "  uint32_t write(messages::Protocol* protocol) const;",
            "  uint32_t read(messages::Protocol* protocol);",
            "  uint32_t read(const messages::JsonValue& json);",
            f"  friend void swap({name}& a, {name}& b) noexcept;",
            "};",
        ])

    def table(self, struct: Struct) -> str:
        name, fields = struct.name, struct.fields
        out = [f"static constexpr messages::Field k{name}Fields[] = {{"]
        for field in fields:
            kind = FIELD_KINDS[field.kind] + ("List" if field.is_list else "")
            record = f", &{field.record}::kType" if field.record else ""
            out += [f'    {{"{field.name}", messages::FieldKind::{kind}, '
                    f"offsetof({name}, {field.name}){record}}},"]
        by_name = sorted(range(len(fields)), key=lambda i: (len(fields[i].name), fields[i].name))
        list_access = f"&messages::kListOf<{name}>" if name in self.listed else "nullptr"
        return lines(out + [
            "};",
            f"static constexpr uint8_t k{name}ByName[] = {{{', '.join(map(str, by_name))}}};",
            f"constinit const messages::RecordType {name}::kType{{",
            f'    "{name}", k{name}Fields, k{name}ByName, offsetof({name}, is_set), {list_access}}};',
        ])

    def definitions(self, struct: Struct) -> str:
        name, out = struct.name, []
        if name not in self.requests:
            out += [f"{result}{name}::{rest} = default;" for result, rest in special_members(name)]
            out += [f"{name}::~{name}() = default;"]
        return lines(out + [
            f"uint32_t {name}::write(messages::Protocol* p) const "
            "{ return messages::Write(*this, *p); }",
            f"uint32_t {name}::read(messages::Protocol* p) {{ return messages::Read(*this, *p); }}",
            f"uint32_t {name}::read(const messages::JsonValue& json) "
            "{ messages::ReadJson(*this, json); return 0; }",
            f"void swap({name}& a, {name}& b) noexcept {{ std::swap(a, b); }}",
        ])

    def catalogue(self) -> str:
        names = ",\n".join(f"    {struct.name}" for struct in self.api.structs)
        body = f"using AllMessages = messages::TypeList<\n{names}>;\n"
        includes = [self.own(f"{self.stem(service)}.h") for service in self.api.services]
        return self.header(includes + ["messages/Schema.h"], body)

    # The members of APIClient

    def calls(self) -> list[Method]:
        return [method for method in self.api.methods if not method.is_unused]

    @staticmethod
    def sender(method: Method) -> str:
        request = f"const {method.request.name}& request, " if method.request else ""
        return f"{method.identifier}({request}Receiver<{type_name(method.reply)}> receiver)"

    def call_declarations(self, method: Method) -> str:
        return (f"void {self.sender(method)};\n"
                f"void callback_{method.identifier}(const engine::HttpResponse& response);")

    def call_bodies(self, method: Method) -> str:
        params = "EncodeParams(request)" if method.request else "{}"
        return lines([
            f"void APIClient::{self.sender(method)} {{",
            "  receiver_ = std::move(receiver);",
            f'  _send("{method.service}", "{method.name}", {params}, '
            f"&APIClient::callback_{method.identifier}, {str(method.is_secure).lower()});",
            "}",
            f"void APIClient::callback_{method.identifier}(const engine::HttpResponse& response) {{",
            f'  _dispatch<{type_name(method.reply)}>("{method.wire_name}", response);',
            "}",
        ])

    # Constants

    def constants(self):
        """The class is named after the description: api.thrift gives apiConstants."""
        stem = self.api.file_name.removesuffix(".thrift")
        name, instance = f"{stem}Constants", f"g_{stem}_constants"
        constants = self.api.constants.items()
        members = lines(
            f"  const std::string {key};  // {literal(value)}" if isinstance(value, str)
            else f"  static constexpr int32_t {key} = {value};"
            for key, value in constants)
        yield "Constants.h", self.header(
            ["<cstdint>", "<string>"],
            f"struct {name} {{\n{members}}};\n\nextern const {name} {instance};\n")
        texts = lines(f"    .{key} = {literal(v)}," for key, v in constants if isinstance(v, str))
        yield "Constants.cpp", self.source(
            [self.own("Constants.h")],
            "// Made ahead of other globals, so that their initialisers may read it.\n"
            f"[[gnu::init_priority(101)]] const {name} {instance}{{\n{texts}}};\n")
