#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The study files' JSON Schema is a valid schema, takes the examples of docs/study-files.md and a
file with an occupant, and refuses what the program refuses: another format, a newer version, a
version 2 without its units or a version 1 in IP, a missing or non-string box, an unknown posture,
a separator no locale gives.
Usage: study_schema_test.py SCHEMA STUDY_FILES_PAGE SEED
"""

import copy
import json
import re
import sys

try:
    import jsonschema
except ImportError:
    print("SKIP: needs the Python module jsonschema (Debian package python3-jsonschema)")
    sys.exit(77)

schema_path, page_path, seed_path = sys.argv[1:4]
with open(schema_path, encoding="utf-8") as file:
    schema = json.load(file)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

with open(page_path, encoding="utf-8") as file:
    page = file.read()
examples = [json.loads(block) for block in re.findall(r"```json\n(.*?)```", page, re.S)]
example = examples[0]
with open(seed_path, encoding="utf-8") as file:
    seed = json.load(file)

failures = []
if len(examples) != 2 or examples[1].get("units") != "IP":
    failures.append("docs/study-files.md does not show a study in SI and one in IP")
documents = [(f"example {i + 1} of docs/study-files.md", e) for i, e in enumerate(examples)]
for name, document in documents + [("a study with an occupant", seed)]:
    errors = [error.message for error in validator.iter_errors(document)]
    if errors:
        failures.append(f"{name} is refused: {errors}")


def spoiled(change):
    document = copy.deepcopy(example)
    change(document)
    return document


refused = {
    "another format": spoiled(lambda d: d.update(format="planilha")),
    "a newer version": spoiled(lambda d: d.update(version=3)),
    "a version 2 without units": spoiled(lambda d: d.update(version=2)),
    "a version 1 in IP": spoiled(lambda d: d.update(units="IP")),
    "unknown units": spoiled(lambda d: d.update(version=2, units="US")),
    "a missing box": spoiled(lambda d: d["front"].pop("d3")),
    "a number for a box": spoiled(lambda d: d["temperatures"].update(t_pos=20)),
    "no notation": spoiled(lambda d: d.pop("notation")),
    "an unknown posture": spoiled(lambda d: d.update(occupant={"posture": "lying"})),
    "a letter for a separator": spoiled(lambda d: d["notation"].update(decimal="a")),
    "no decimal separator": spoiled(lambda d: d["notation"].update(decimal="")),
    "a line feed for a group separator": spoiled(lambda d: d["notation"].update(group="\n")),
    "a number for the ankle air speed": spoiled(lambda d: d.update(occupant={"ankle_air_speed": 0.15})),
    "a number for the outdoor temperature": spoiled(lambda d: d.update(occupant={"outdoor_temperature": 21.5})),
    "an unknown method": spoiled(lambda d: d.update(occupant={"method": "Adaptativo"})),
}
for name, document in refused.items():
    if validator.is_valid(document):
        failures.append(f"{name} is taken")
if not validator.is_valid(spoiled(lambda d: d.update(occupant={"ankle_air_speed": "0,15", "method": "ASHRAE 55"}))):
    failures.append("the ankle air speed is refused")
for method in ("Adaptativo ASHRAE 55", "Adaptativo EN 16798-1"):
    if not validator.is_valid(spoiled(lambda d: d.update(occupant={"outdoor_temperature": "21,5", "method": method}))):
        failures.append(f"the outdoor temperature under {method} is refused")
# what the program ignores, the schema lets pass
if not validator.is_valid(spoiled(lambda d: d.update(results={"tpr": 25.6}))):
    failures.append("an unknown key is refused")

for failure in failures:
    print(f"FAIL: {failure}")
sys.exit(1 if failures else 0)
