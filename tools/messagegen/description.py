"""An interface description, loaded through the Thrift compiler and checked for what we support."""

import json
import subprocess
import tempfile
from dataclasses import dataclass
from graphlib import CycleError, TopologicalSorter
from pathlib import Path

MAX_FIELDS = 64  # The JSON reader notes the members it has met in one 64-bit word.
PLAIN_KINDS = {"bool", "i32", "i64", "string", "struct"}
ELEMENT_KINDS = {"i32", "string", "struct"}


class DescriptionError(Exception):
    pass


@dataclass(frozen=True)
class Field:
    name: str
    kind: str  # Of the elements, for a list.
    is_list: bool
    record: str | None  # The type's name, when the kind is "struct".


@dataclass(frozen=True)
class Struct:
    name: str
    doc: str
    fields: list[Field]  # A field's id is its position, from 1.


@dataclass(frozen=True)
class Method:
    service: str
    name: str
    request: Struct | None
    reply: Struct | None
    is_unused: bool
    is_secure: bool

    @property
    def wire_name(self) -> str:
        return f"{self.service}.{self.name}"

    @property
    def identifier(self) -> str:
        return f"{self.service}_{self.name}"


@dataclass(frozen=True)
class Service:
    name: str  # "Auth", for "service AuthService".
    methods: list[Method]


@dataclass(frozen=True)
class Api:
    file_name: str
    namespace: str
    constants: dict[str, int | str]
    records: list[Struct]  # Each one after those it holds.
    services: list[Service]

    @property
    def methods(self) -> list[Method]:
        return [method for service in self.services for method in service.methods]

    @property
    def structs(self) -> list[Struct]:
        return self.records + messages_of(self.methods)


def messages_of(methods: list[Method]) -> list[Struct]:
    return [struct for method in methods for struct in (method.request, method.reply) if struct]


def load(path: Path, thrift: str) -> Api:
    tree = _parse(path, thrift)
    structs = {node["name"]: _struct(node) for node in tree["structs"]}
    services = [_service(node, structs) for node in tree["services"]]
    for service in services:
        for message in messages_of(service.methods):
            if not structs.pop(message.name, None):
                raise DescriptionError(f"{message.name} belongs to more than one method")
    return Api(
        file_name=path.name,
        namespace=tree["namespaces"].get("cpp", "").replace(".", "::"),
        constants={node["name"]: node["value"] for node in tree["constants"]},
        records=_in_dependency_order(structs),
        services=services,
    )


def _parse(path: Path, thrift: str) -> dict:
    with tempfile.TemporaryDirectory() as folder:
        if subprocess.run([thrift, "--gen", "json", "-out", folder, path]).returncode != 0:
            raise DescriptionError("the Thrift compiler rejects it")
        return json.loads((Path(folder) / f"{path.stem}.json").read_text(encoding="utf-8"))


def _struct(node: dict) -> Struct:
    name, fields = node["name"], node["fields"]
    if not 1 <= len(fields) <= MAX_FIELDS:
        raise DescriptionError(f"{name} must have 1 to {MAX_FIELDS} fields")
    if [field["key"] for field in fields] != list(range(1, len(fields) + 1)):
        raise DescriptionError(f"the field ids of {name} must count from 1 without gaps")
    return Struct(name, " ".join(node.get("doc", "").split()), [_field(f) for f in fields])


def _field(node: dict) -> Field:
    is_list = node["typeId"] == "list"
    kind, detail = node["typeId"], node.get("type", {})
    if is_list:
        kind, detail = detail["elemTypeId"], detail.get("elemType", {})
    if kind not in (ELEMENT_KINDS if is_list else PLAIN_KINDS):
        raise DescriptionError(f"the codecs do not support the type of the field {node['name']}")
    return Field(node["name"], kind, is_list, detail.get("class"))


def _service(node: dict, structs: dict[str, Struct]) -> Service:
    methods = [_method(function, structs) for function in node["functions"]]
    return Service(node["name"].removesuffix("Service"), methods)


def _method(node: dict, structs: dict[str, Struct]) -> Method:
    service, _, name = node["name"].partition("_")
    arguments = node["arguments"]
    takes_a_request = [argument["typeId"] for argument in arguments] in ([], ["struct"])
    if not name or not takes_a_request or node["returnTypeId"] not in ("void", "struct"):
        raise DescriptionError(f"{node['name']} must read: Reply service_method(1: Request request)")
    annotations = node.get("annotations", {})
    return Method(
        service=service,
        name=name,
        request=structs[arguments[0]["type"]["class"]] if arguments else None,
        reply=structs[node["returnType"]["class"]] if "returnType" in node else None,
        is_unused="unused" in annotations,
        is_secure="secure" in annotations,
    )


def _in_dependency_order(records: dict[str, Struct]) -> list[Struct]:
    held = {name: [f.record for f in record.fields if f.record] for name, record in records.items()}
    try:
        return [records[name] for name in TopologicalSorter(held).static_order()]
    except CycleError as error:
        raise DescriptionError(f"records hold each other: {error.args[1]}") from error
    except KeyError as error:
        raise DescriptionError(f"{error} is held by a record but is not one itself") from error
