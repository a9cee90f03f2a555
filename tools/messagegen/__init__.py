"""The message generator: description.py reads an interface, cpp.py writes its code."""
